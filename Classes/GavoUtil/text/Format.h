#pragma once

#include <cstdarg>
#include <string>

/// printf into a string. The format is always one of our own literals, never outside text.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatList(const char* format, va_list values) __attribute__((format(printf, 1, 0)));
