#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "config/records/ConfigTables.h"
#include "protocol/wire/AccountMessages.h"

namespace server {

/// The game's own tables and web pages, read from its pack.
struct GameData : ConfigTables {
    /// Throws std::runtime_error when the pack cannot be read.
    GameData(const std::filesystem::path& pack, int64_t wallSeconds);

    /// The ids of the row of NftTip.csv that has this name. Throws std::invalid_argument when there is none.
    CNtfArg Notification(std::string_view name) const;

    std::map<std::string, CNtfArg, std::less<>> notificationsByName;
    std::map<std::string, std::string> pages;  ///< By file name.
};

}  // namespace server
