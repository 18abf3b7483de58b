/*
 * Reads INI text into a map of sections and writes that map back as text. do_open cuts the file
 * into lines and feeds them to CZunAnalyzeIni, which remembers the current section from line to
 * line, so the order of lines matters. The typed readers go through ReadString, and the typed
 * writers through WriteString, which saves at once.
 */
#include "GavoUtil/formats/Ini.h"

#include <algorithm>

#include "GavoUtil/text/Format.h"
#include "GavoUtil/text/Numbers.h"
#include "GavoUtil/text/Strings.h"
#include "engine/base/SafeFile.h"

namespace {

using Section = std::map<std::string, std::string>;

/// Takes a file's lines in order and files each value under the section above it.
class CZunAnalyzeIni {
public:
    explicit CZunAnalyzeIni(std::map<std::string, Section>& sections) : sections_(sections) {}

    void operator()(std::string_view line) {
        const size_t open = line.find('[');
        const size_t close = line.rfind(']');
        // Without a "[" open is npos, the largest value, so the comparison fails and the line is
        // not taken for a section.
        if (close != std::string_view::npos && open < close) {
            // Pointers to map values stay valid while other sections are added. A section named
            // twice goes on filling the same map.
            current_ = &sections_[std::string(line.substr(open + 1, close - open - 1))];
            return;
        }
        const size_t equals = line.find('=');
        // Lines above the first section and lines without "=" are passed over.
        if (!current_ || equals == std::string_view::npos) return;
        // The first "=" parts key and value, so a=b=c gives the key a and the value b=c.
        const std::string key(Trim(line.substr(0, equals)));
        if (!key.empty()) (*current_)[key] = ValueOf(line.substr(equals + 1));
    }

private:
    static std::string_view ValueOf(std::string_view text) {
        // A comment mark counts only after a blank or tab, which leaves the "//" inside a web
        // address alone. From " 10 // gold" remains " 10", trimmed to "10".
        for (const std::string_view comment : {"\t#", " #", "\t//", " //"}) text = text.substr(0, text.find(comment));
        // Blanks before a Windows line end go too, so that a file reads the same whatever its line ends.
        return Trim(text, " \t\r\n");
    }

    std::map<std::string, Section>& sections_;
    Section* current_ = nullptr;
};

}  // namespace

bool CZunIni::do_open(const std::string& path) {
    // The path is kept even when nothing can be read, so that a later write has its target.
    path_ = path;
    sections_.clear();
    std::ranges::for_each(ZunSplitStr(engine::readWholeFile(path).value_or(""), "\n"), CZunAnalyzeIni(sections_));
    // Sections without values go, or a file of bare section names would count as filled.
    std::erase_if(sections_, [](const auto& section) { return section.second.empty(); });
    return !sections_.empty();
}

std::string CZunIni::ReadString(const std::string& section, const std::string& key, const std::string& fallback) const {
    const auto values = sections_.find(section);
    if (values == sections_.end()) return fallback;
    const auto value = values->second.find(key);
    return value == values->second.end() ? fallback : value->second;
}

bool CZunIni::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
    const std::string value = ReadString(section, key);
    // Text other than "1" and "true" is false, not the fallback.
    return value.empty() ? fallback : value == "1" || value == "true";
}

int CZunIni::ReadInt(const std::string& section, const std::string& key, int fallback) const {
    const std::string value = ReadString(section, key);
    return value.empty() ? fallback : String2Int(value);
}

double CZunIni::ReadDouble(const std::string& section, const std::string& key, double fallback) const {
    const std::string value = ReadString(section, key);
    return value.empty() ? fallback : String2Double(value);
}

bool CZunIni::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    // The map keeps the new value even when saving fails; the answer speaks only of the file.
    sections_[section][key] = value;
    return WriteIniFile();
}

bool CZunIni::WriteBool(const std::string& section, const std::string& key, bool value) {
    return WriteString(section, key, value ? "1" : "0");
}

bool CZunIni::WriteInt(const std::string& section, const std::string& key, int value) {
    return WriteString(section, key, std::to_string(value));
}

bool CZunIni::WriteDouble(const std::string& section, const std::string& key, double value) {
    // Ten digits follow the point, so 1.5 is stored as 1.5000000000E+00 and finer digits are lost.
    return WriteString(section, key, Format("%1.10lE", value));
}

// The text is made from the map alone: sections and keys come out in sorted order, and comments
// that stood in the file are not written back.
bool CZunIni::WriteIniFile() const {
    std::string text;
    for (const auto& [section, values] : sections_) {
        text += "[" + section + "]\r\n";
        for (const auto& [key, value] : values) text += key + "=" + value + "\r\n";
    }
    return engine::writeFileSafely(path_, text);
}
