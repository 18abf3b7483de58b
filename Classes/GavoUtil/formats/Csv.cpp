/*
 * Turns CSV text into a header, a map from column name to position, and rows of text cells.
 * LoadCsvBuffer cuts lines with LineReader, splits each with NtfParserRow and keeps those that
 * give cells. Values stay text until they are asked for: get_column finds the position, get_string
 * the cell, and the typed getters convert what get_string returns.
 */
#include "GavoUtil/formats/Csv.h"

#include <array>
#include <utility>

#include "GavoUtil/text/Numbers.h"
#include "GavoUtil/text/Strings.h"
#include "engine/base/SafeFile.h"

namespace {

constexpr size_t kMaxLineBytes = 4096;

/// Cuts a text into lines. A line ends at the first kind of line end, in order of preference, that the rest still has.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    // A zero byte at the start of a line ends the text too, so zero padding after the last line is
    // not read as a row.
    bool AtEnd() const { return rest_.empty() || rest_.front() == '\0'; }

    std::string_view GetLine() {
        // A kind that the rest lacks is never searched for again, which keeps the reading linear.
        for (; kind_ < kLineEnds.size(); ++kind_) {
            // "\r\n" has to be tried before "\r", which would leave the "\n" at the head of the
            // next line. The text "a\nb\r\nc" gives "a\nb" and then "c".
            const size_t length = rest_.find(kLineEnds[kind_]);
            if (length == std::string_view::npos) continue;
            const std::string_view line = rest_.substr(0, length);
            rest_.remove_prefix(length + kLineEnds[kind_].size());
            return line;
        }
        return std::exchange(rest_, {});
    }

private:
    static constexpr std::array<std::string_view, 3> kLineEnds = {"\r\n", "\r", "\n"};

    std::string_view rest_;
    size_t kind_ = 0;
};

// Walks the line once; a comma parts cells unless a quote is open. The line a,"b,""c""" gives the
// cells a and b,"c". Comment lines give no cells.
std::vector<std::string> NtfParserRow(std::string_view line) {
    if (line.starts_with('#') || line.starts_with("\"#")) return {};

    enum class Quote { None, Open, Closed } quote = Quote::None;
    std::vector<std::string> cells;
    std::string cell;
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] == ',' && quote != Quote::Open) {
            cells.push_back(std::exchange(cell, {}));
            quote = Quote::None;
        } else if (line[at] != '"') {
            cell += line[at];
        } else if (quote == Quote::None) {
            quote = Quote::Open;
        } else if (line.substr(at).starts_with("\"\"")) {
            // One quote of the pair is kept; the step here and the loop's own step pass both.
            cell += line[at++];
        } else {
            quote = Quote::Closed;
        }
    }
    // Text after the last comma counts only when there is some: "1,2" and "1,2," both give two
    // cells, "1,2,," gives three.
    if (!cell.empty()) cells.push_back(std::move(cell));
    return cells;
}

/// An empty cell counts as missing.
template <class Value, class Parse>
std::optional<Value> Parsed(std::optional<std::string_view> cell, Parse parse) {
    if (!cell || cell->empty()) return std::nullopt;
    return static_cast<Value>(parse(*cell));
}

/// An empty cell reads as zero, as any other text without a number does.
template <class Value, class Parse>
std::optional<Value> ParsedAnyCell(std::optional<std::string_view> cell, Parse parse) {
    if (!cell) return std::nullopt;
    return static_cast<Value>(parse(*cell));
}

}  // namespace

bool CZunCsvUtl::LoadCsvBuffer(std::string_view bytes, bool hasHeader) {
    NtfClearParser();
    for (LineReader lines(bytes); !lines.AtEnd();) {
        // The bytes of a line beyond the limit are dropped, not carried over, because GetLine has
        // already moved past the whole line.
        auto cells = NtfParserRow(lines.GetLine().substr(0, kMaxLineBytes));
        if (cells.empty()) continue;
        // The first line that gives cells becomes the header, so blank lines and comments may
        // stand above it. Without a header columns_ stays empty, and looking up a cell by name
        // finds nothing.
        if (std::exchange(hasHeader, false)) {
            SetHeader(cells);
        } else {
            rows_.push_back(std::move(cells));
        }
    }
    return !bytes.empty();
}

// When the file cannot be read, the rows of the previous load stay, as clearing happens in
// LoadCsvBuffer.
bool CZunCsvUtl::LoadCsvFile(const std::string& path, bool hasHeader) {
    const auto bytes = engine::readWholeFile(path);
    return bytes && LoadCsvBuffer(*bytes, hasHeader);
}

void CZunCsvUtl::NtfClearParser() {
    *this = {};
}

void CZunCsvUtl::SetHeader(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        header_.push_back(ToLower(name));
        // emplace keeps the first of two equal names: with the header ID,Name,id the column "id"
        // is number 0.
        columns_.emplace(header_.back(), header_.size() - 1);
    }
}

std::vector<CsvRow> CZunCsvUtl::Rows() const {
    std::vector<CsvRow> rows;
    rows.reserve(rows_.size());
    for (size_t row = 0; row < rows_.size(); ++row) rows.emplace_back(*this, row);
    return rows;
}

std::optional<size_t> CZunCsvUtl::get_column(std::string_view column) const {
    const auto found = columns_.find(ToLower(column));
    if (found == columns_.end()) return std::nullopt;
    return found->second;
}

// The view points into rows_ and is good until the next load or clear. A row shorter than the
// header has nothing for the columns it lacks.
std::optional<std::string_view> CZunCsvUtl::get_string(size_t row, std::string_view column) const {
    const auto index = get_column(column);
    if (!index || row >= rows_.size() || *index >= rows_[row].size()) return std::nullopt;
    return rows_[row][*index];
}

std::optional<int32_t> CZunCsvUtl::get_int(size_t row, std::string_view column) const {
    return Parsed<int32_t>(get_string(row, column), String2Int);
}

std::optional<int64_t> CZunCsvUtl::get_int64(size_t row, std::string_view column) const {
    return ParsedAnyCell<int64_t>(get_string(row, column), String2INT64);
}

std::optional<float> CZunCsvUtl::get_float(size_t row, std::string_view column) const {
    return ParsedAnyCell<float>(get_string(row, column), String2Double);
}

std::optional<bool> CZunCsvUtl::get_bool(size_t row, std::string_view column) const {
    // Text other than these two, such as "true" in small letters, reads as false.
    return Parsed<bool>(get_string(row, column), [](std::string_view cell) { return cell == "1" || cell == "TRUE"; });
}
