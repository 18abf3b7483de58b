/*
 * Holds an INI file as sections of keys with text values, converted on each typed read or write.
 * Reads use the map in memory only, so changes made to the file elsewhere show after another
 * do_open.
 */
#pragma once

#include <map>
#include <string>

/// An INI file. Every write saves the whole file and says whether that worked.
class CZunIni {
public:
    // The result of do_open is dropped here, so a missing file looks like an empty one.
    explicit CZunIni(const std::string& path) { do_open(path); }

    /// True when the file holds at least one value.
    bool do_open(const std::string& path);

    std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback = "") const;
    std::string read(const std::string& section, const std::string& key, const std::string& fallback = "") const {
        return ReadString(section, key, fallback);
    }
    // For the three typed readers an empty value counts as missing and gives the fallback.
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;
    int ReadInt(const std::string& section, const std::string& key, int fallback) const;
    double ReadDouble(const std::string& section, const std::string& key, double fallback) const;

    bool WriteString(const std::string& section, const std::string& key, const std::string& value);
    bool WriteBool(const std::string& section, const std::string& key, bool value);
    bool WriteInt(const std::string& section, const std::string& key, int value);
    bool WriteDouble(const std::string& section, const std::string& key, double value);
    // The other writers end in this call.
    bool WriteIniFile() const;

private:
    std::string path_;
    std::map<std::string, std::map<std::string, std::string>> sections_;
};
