#include "GavoCtrl/text/Characters.h"

#include <algorithm>

#include "engine/base/Utf8.h"

using engine::utf8::isContinuation;

int ZunCalcCharCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !isContinuation(byte); }));
}

void ZunCalcCharCount(std::string_view text, int& multiByte, int& singleByte) {
    singleByte = static_cast<int>(std::ranges::count_if(text, [](unsigned char byte) { return byte < 0x80; }));
    multiByte = ZunCalcCharCount(text) - singleByte;
}

std::pair<std::string_view, std::string_view> ZunSplitChar(std::string_view text, int count) {
    size_t cut = 0;
    for (; count > 0 && cut < text.size(); --count) {
        ++cut;
        while (cut < text.size() && isContinuation(text[cut])) ++cut;
    }
    return {text.substr(0, cut), text.substr(cut)};
}
