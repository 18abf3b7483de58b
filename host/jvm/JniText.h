#pragma once

// JNI's own "UTF" functions use a variant of UTF-8 that garbles emoji, so texts cross as UTF-16.

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

/// Nothing for a null string.
std::optional<std::string> FromJava(JNIEnv* env, jstring text);

/// A new local reference. Bytes that are not UTF-8 become the replacement character.
jstring ToJava(JNIEnv* env, std::string_view text);
