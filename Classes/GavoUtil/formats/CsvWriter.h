#pragma once

#include <string>
#include <vector>

using CsvCells = std::vector<std::string>;

/// False when there is nothing to write or the file cannot be written. Every line ends with a comma, so that an
/// empty last cell survives reading.
bool ZunWriteCsvFile(const std::string& path, const CsvCells& header, const std::vector<CsvCells>& rows);
bool ZunWriteCsvFile(const std::string& path, const std::vector<CsvCells>& rows);
