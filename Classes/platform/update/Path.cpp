/*
 * Cleans and checks paths as text. Backslashes become slashes on construction, so the other
 * methods need to look for "/" only.
 */
#include "platform/update/Path.h"

#include <algorithm>
#include <filesystem>

#include "GavoUtil/text/Strings.h"

CZnPath::CZnPath(std::string text) : text_(std::move(text)) {
    std::ranges::replace(text_, '\\', '/');
}

void CZnPath::removeSlash() {
    if (text_.ends_with('/')) text_.pop_back();
}

CZnPath CZnPath::parentDir() const {
    CZnPath path = *this;
    path.removeSlash();
    // "a/b/" gives "a". Without a slash rfind finds nothing, and substr keeps the whole text.
    return CZnPath(path.text_.substr(0, path.text_.rfind('/')));
}

bool CZnPath::directoryExist() const {
    std::error_code ignored;
    return std::filesystem::is_directory(text_, ignored);
}

bool CZnPath::CreateDirectory() const {
    std::error_code ignored;
    std::filesystem::create_directories(text_, ignored);
    // create_directories answers false for a folder that already exists, so its answer is not
    // used.
    return directoryExist();
}

bool CZnPath::StaysInside() const {
    // Compares whole parts: "a/../b" is refused, "a..b" is not.
    return !text_.empty() && !text_.starts_with('/') && std::ranges::count(ZunSplitStr(text_, "/"), "..") == 0;
}
