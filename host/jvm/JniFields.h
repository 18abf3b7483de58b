/*
 * Lets C++ read and write single fields of a Java object by name, one function for each supported
 * type.
 */
#pragma once

// The fields of a Java object. A missing field gives nothing, or false.

#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>

// A string field that holds null gives nothing too.
std::optional<std::string> JNI_GetStringField(JNIEnv* env, jclass type, jobject object, const char* name);
std::optional<int32_t> JNI_GetIntField(JNIEnv* env, jclass type, jobject object, const char* name);
std::optional<int64_t> JNI_GetLongField(JNIEnv* env, jclass type, jobject object, const char* name);

// True means that the field was found and the value handed to it.
bool JNI_SetStringField(JNIEnv* env, jclass type, jobject object, const char* name, const std::string& value);
bool JNI_SetIntField(JNIEnv* env, jclass type, jobject object, const char* name, int32_t value);
bool JNI_SetLongField(JNIEnv* env, jclass type, jobject object, const char* name, int64_t value);
bool JNI_SetFloatField(JNIEnv* env, jclass type, jobject object, const char* name, float value);
