#pragma once

// The hooks through which a port could convert or translate texts. Ours are UTF-8 throughout, so none changes a text.

#include <string>
#include <string_view>

#include "GavoUtil/text/Format.h"

inline std::string StringToUTF8(std::string_view text) {
    return std::string(text);
}
inline std::string UTF8ToString(std::string_view text) {
    return std::string(text);
}
inline std::string GetGameTextW(std::string_view text) {
    return StringToUTF8(text);
}
inline std::string GetGameTextA(std::string_view text) {
    return std::string(text);
}
inline std::string SHOWIMAGE(std::string_view name) {
    return std::string(name);
}

__attribute__((format(printf, 1, 2))) inline std::string GetGameTxtW(const char* format, ...) {
    va_list values;
    va_start(values, format);
    const std::string text = FormatList(format, values);
    va_end(values);
    return StringToUTF8(text);
}

inline std::string GetXingbieImg(int gender) {
    return gender <= 0 ? "SmallImg/GongYong_xingbieManImage02.png" : "SmallImg/GongYong_xingbieWomenImage02.png";
}
