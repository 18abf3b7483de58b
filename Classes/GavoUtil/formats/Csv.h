#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CsvRow;

/// A parsed CSV file. Cells are asked for by row number and column name, in any letter case.
///
///     for (const CsvRow& row : csv.Rows()) prices[row.Int("PID")] = row.Int("Price");
class CZunCsvUtl {
public:
    /// False only when there are no bytes.
    bool LoadCsvBuffer(std::string_view bytes, bool hasHeader = true);
    bool LoadCsvFile(const std::string& path, bool hasHeader = true);
    void NtfClearParser();

    /// The rows below the header. They refer to this reader.
    std::vector<CsvRow> Rows() const;
    size_t RowCount() const { return rows_.size(); }
    const std::vector<std::string>& Header() const { return header_; }

    bool has_column(std::string_view column) const { return get_column(column).has_value(); }
    std::optional<size_t> get_column(std::string_view column) const;

    // Nothing for a cell that is missing. An empty cell is nothing to get_int and get_bool, and zero to get_int64 and
    // get_float.
    std::optional<std::string_view> get_string(size_t row, std::string_view column) const;
    std::optional<int32_t> get_int(size_t row, std::string_view column) const;
    std::optional<uint8_t> get_uchar(size_t row, std::string_view column) const { return get_int(row, column); }
    std::optional<uint16_t> get_ushort(size_t row, std::string_view column) const { return get_int(row, column); }
    std::optional<int64_t> get_int64(size_t row, std::string_view column) const;
    std::optional<float> get_float(size_t row, std::string_view column) const;
    std::optional<bool> get_bool(size_t row, std::string_view column) const;

private:
    void SetHeader(const std::vector<std::string>& names);

    std::vector<std::string> header_;
    std::map<std::string, size_t> columns_;
    std::vector<std::vector<std::string>> rows_;
};

/// One row, in which a missing cell reads as empty, zero or false.
class CsvRow {
public:
    CsvRow(const CZunCsvUtl& csv, size_t row) : csv_(&csv), row_(row) {}

    std::string Text(std::string_view column) const { return std::string(csv_->get_string(row_, column).value_or("")); }
    int32_t Int(std::string_view column) const { return csv_->get_int(row_, column).value_or(0); }
    int64_t Int64(std::string_view column) const { return csv_->get_int64(row_, column).value_or(0); }
    float Float(std::string_view column) const { return csv_->get_float(row_, column).value_or(0.0f); }
    bool Bool(std::string_view column) const { return csv_->get_bool(row_, column).value_or(false); }

private:
    const CZunCsvUtl* csv_;
    size_t row_;
};
