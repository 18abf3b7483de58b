/*
 * Builds printf texts in two passes, the first only to learn the length.
 */
#include "GavoUtil/text/Format.h"

#include <cstdio>

std::string Format(const char* format, ...) {
    va_list values;
    va_start(values, format);
    std::string text = FormatList(format, values);
    va_end(values);
    return text;
}

std::string FormatList(const char* format, va_list values) {
    // vsnprintf uses up the list it reads, so measuring takes a copy and leaves the values for the
    // second pass.
    va_list measured;
    va_copy(measured, values);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    if (length <= 0) return {};

    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, values);
    return text;
}
