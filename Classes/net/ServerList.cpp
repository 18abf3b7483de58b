/*
 * Turns the rows of the server table into a list and, when the deployment names another host,
 * points the default server at it.
 */
#include "net/ServerList.h"

#include <algorithm>

#include "GavoUtil/formats/Csv.h"
#include "config/Deployment.h"
#include "net/socket/SocketCalls.h"

std::vector<CZnSvrUrl> ReadServerList(const CZunCsvUtl& csv) {
    std::vector<CZnSvrUrl> servers;
    for (const CsvRow& row : csv.Rows()) {
        servers.push_back({.host = row.Text("SvrIP"),
                           .name = row.Text("SvrName"),
                           .blockName = row.Text("SvrBlockNm"),
                           .port = static_cast<uint16_t>(row.Int("SvrPort")),
                           .state = static_cast<uint8_t>(row.Int("SvrState")),
                           .id = row.Int("SvrID"),
                           .blockId = row.Int("SvrBlockID")});
    }

    if (!g_deployment.overrideHost.empty()) {
        auto server = std::ranges::find(servers, kDefaultServerId, &CZnSvrUrl::id);
        // A list without the default server gets one appended, with only its id set, so the
        // override works even on an empty table.
        if (server == servers.end()) server = servers.insert(server, {.id = kDefaultServerId});
        // Looked up here because the host field holds a dotted address.
        server->host = GetHostIp(g_deployment.overrideHost);
        server->port = g_deployment.overridePort;
    }
    return servers;
}
