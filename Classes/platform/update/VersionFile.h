#pragma once

#include <deque>
#include <string>

/// One archive of new resources.
struct UpdateItem {
    int version = 0;
    std::string url;

    std::string FileName() const { return url.substr(url.rfind('/') + 1); }
};

/// Reads a count and that many pairs of version and URL. Gives the archives newer than `localVersion`, last line
/// first: a version file lists the newest at the top, so that it is unpacked last.
std::deque<UpdateItem> ParseVersionFile(const std::string& text, int localVersion);
