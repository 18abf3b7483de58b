/*
 * Reads all that the server takes from the game's pack in one constructor: the notification ids,
 * the config tables and the web pages. The pack is a local there, so later lookups use only what
 * was copied into the members.
 */
#include "tools/server/GameData.h"

#include <cstdio>
#include <stdexcept>

#include "GavoUtil/formats/ResourcePack.h"
#include "GavoUtil/text/Calendar.h"
#include "config/records/TableLoader.h"

namespace server {

GameData::GameData(const std::filesystem::path& pack, int64_t wallSeconds) {
    ResourcePack files;
    CZunCsvUtl csv;
    if (!files.Open(pack) || !csv.LoadCsvBuffer(files.Read("Table/NftTip.csv").value_or(""))) {
        throw std::runtime_error("cannot read the game's tables from " + pack.string());
    }
    // When a name occurs twice, the later row wins. The leading 0 is replaced for each message by
    // Server::Notify, in its own copy.
    for (const CsvRow& row : csv.Rows()) notificationsByName[row.Text("name")] = {0, row.Int("typeid"), row.Int("id")};

    // Problems that the loader reports are printed, not thrown.
    const auto report = [](TableLoader::ReportTo /*where*/, const std::string& problem) {
        std::fprintf(stderr, "gavo-server: %s\n", problem.c_str());
    };
    TableLoader(
        *this, [&](std::string_view name) { return files.Read(name); }, report)
        .LoadAll(LocalTime(wallSeconds));

    constexpr std::string_view kPageFolder = "Pages/";
    for (const auto& [name, place] : files.Index()) {
        // The key loses the folder, so Pages/help.html would be kept as help.html.
        if (name.starts_with(kPageFolder)) pages[name.substr(kPageFolder.size())] = files.Read(name).value_or("");
    }
}

CNtfArg GameData::Notification(std::string_view name) const {
    const auto found = notificationsByName.find(name);
    if (found == notificationsByName.end()) throw std::invalid_argument("no notification named " + std::string(name));
    return found->second;
}

}  // namespace server
