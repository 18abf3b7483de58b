/*
 * Builds the whole CSV text in memory, one row after another, and hands it to the engine to write
 * in one go.
 */
#include "GavoUtil/formats/CsvWriter.h"

#include "GavoUtil/text/Strings.h"
#include "engine/base/SafeFile.h"

namespace {

/// Escapes a cell as RFC 4180 asks.
std::string NtfInertSymbol(std::string cell) {
    // Only a cell with a comma, quote or line end is wrapped: a"b becomes "a""b", while ab stays
    // as it is.
    if (cell.find_first_of(",\r\n\"") == std::string::npos) return cell;
    ZunReplace(cell, "\"", "\"\"");
    return '"' + cell + '"';
}

void NtfWriteCsvRow(std::string& text, const CsvCells& cells) {
    for (const std::string& cell : cells) text += NtfInertSymbol(cell) + ',';
    text += '\n';
}

}  // namespace

bool ZunWriteCsvFile(const std::string& path, const CsvCells& header, const std::vector<CsvCells>& rows) {
    std::string text;
    if (!header.empty()) NtfWriteCsvRow(text, header);
    for (const CsvCells& row : rows) NtfWriteCsvRow(text, row);
    // Even a row without cells adds a line feed, so the text is empty only without header and
    // rows.
    if (text.empty()) return false;
    // The last row goes without its line feed; a header alone keeps it.
    if (!rows.empty()) text.pop_back();
    return engine::writeFileSafely(path, text);
}

bool ZunWriteCsvFile(const std::string& path, const std::vector<CsvCells>& rows) {
    return ZunWriteCsvFile(path, {}, rows);
}
