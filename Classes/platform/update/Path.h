#pragma once

#include <string>

/// A path with "/" between its parts; "\" is read as "/".
class CZnPath {
public:
    explicit CZnPath(std::string text);

    const std::string& Text() const { return text_; }

    void removeSlash();
    /// The whole path when it has only one part.
    CZnPath parentDir() const;
    bool directoryExist() const;

    /// Creates the folder with any missing parents. True when it is there afterwards.
    bool CreateDirectory() const;

    /// Whether it names something below the folder that it is appended to.
    bool StaysInside() const;

private:
    std::string text_;
};
