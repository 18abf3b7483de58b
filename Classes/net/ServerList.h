#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CZunCsvUtl;

/// The server that the login screen uses unless the player chose another.
constexpr int32_t kDefaultServerId = 101;

/// One row of the server list.
struct CZnSvrUrl {
    std::string host;  ///< A dotted address.
    std::string name;
    std::string blockName;
    uint16_t port = 0;
    uint8_t state = 0;
    int32_t id = 0;
    int32_t blockId = 0;
};

/// The rows in file order. When the deployment overrides the default server's address, that row has it.
std::vector<CZnSvrUrl> ReadServerList(const CZunCsvUtl& csv);
