#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Paragraph {
    std::string text;
    bool isHeading = false;

    bool operator==(const Paragraph&) const = default;
};

/// What a web page says, without its markup, scripts and styles.
std::vector<Paragraph> PageText(std::string_view html);
