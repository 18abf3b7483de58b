/*
 * Reads whole resources by name and disk files by path, and loads CSV tables from resources.
 */
#include "GavoUtil/FileData.h"

#include "GavoUtil/formats/Csv.h"
#include "engine/base/SafeFile.h"
#include "engine/services/Files.h"

std::optional<std::string> ZunGetFileData(std::string_view name) {
    return engine::files::read(name);
}

std::optional<std::string> ZunReadFile(const std::string& path) {
    auto bytes = engine::readWholeFile(path);
    if (bytes && bytes->empty()) return std::nullopt;
    return bytes;
}

std::string GetWritablePath() {
    // Appending an empty path component is what adds the trailing separator.
    return (engine::files::writableFolder() / "").string();
}

bool load_table(CZunCsvUtl& csv, std::string_view name) {
    const auto bytes = ZunGetFileData(name);
    return bytes && csv.LoadCsvBuffer(*bytes);
}

// The column is looked up after loading, so a false answer can leave the table already filled.
bool NtfLoadCsv(CZunCsvUtl& csv, std::string_view name, std::string_view column) {
    return load_table(csv, name) && csv.has_column(column);
}
