#pragma once

// Calls of the common shapes on any class that has a static "rtnObject". They give nothing, or false, when the class
// or the method is missing. An empty text counts as no text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> JNI_CallVoidMethodReturnString(std::string_view className, std::string_view method);
std::optional<std::string> JNI_CallStringMethodReturnString(std::string_view className, std::string_view method,
                                                            const std::string& argument);
std::optional<bool> JNI_CallVoidMethodReturnBoolean(std::string_view className, std::string_view method);
std::optional<int32_t> JNI_CallVoidMethodReturnInt(std::string_view className, std::string_view method);
bool JNI_CallVoidMethodReturnVoid(std::string_view className, std::string_view method);
bool JNI_CallStringMethodReturnVoid(std::string_view className, std::string_view method, const std::string& argument);
bool JNI_CallIntMethodReturnVoid(std::string_view className, std::string_view method, int32_t argument);
