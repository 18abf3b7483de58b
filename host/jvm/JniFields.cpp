/*
 * Reads and writes the fields of a Java object by name. Each function builds a short-lived Field,
 * which looks the name up with the type signature JNI wants, and then hands it the matching JNI
 * member function. Strings also pass through FromJava and ToJava, and the local references made on
 * the way are deleted before returning. A failed lookup leaves no Java exception pending.
 */
#include "host/jvm/JniFields.h"

#include "GavoUtil/Log.h"
#include "host/jvm/JniHost.h"
#include "host/jvm/JniText.h"

namespace {

constexpr const char* kString = "Ljava/lang/String;";

struct Field {
    // A null type or object skips the lookup. A field that is missing makes GetFieldID throw, and
    // the exception is cleared here because hardly any JNI call may be made while one is pending.
    Field(JNIEnv* env, jclass type, jobject object, const char* name, const char* signature)
        : env(env), object(object), id(type && object ? env->GetFieldID(type, name, signature) : nullptr) {
        Threw(env);
    }

    // Value is deduced from the JNI function passed in, so GetLongField yields an optional jlong.
    template <class Value>
    std::optional<Value> Get(Value (JNIEnv::*get)(jobject, jfieldID)) const {
        return id ? std::optional((env->*get)(object, id)) : std::nullopt;
    }

    template <class Value>
    bool Set(void (JNIEnv::*set)(jobject, jfieldID, Value), Value value) const {
        if (id) (env->*set)(object, id, value);
        return id != nullptr;
    }

    JNIEnv* env;
    jobject object;
    jfieldID id;
};

}  // namespace

std::optional<std::string> JNI_GetStringField(JNIEnv* env, jclass type, jobject object, const char* name) {
    // A missing field and one that holds null both end as a null reference, which FromJava turns
    // into nothing.
    jobject held = Field(env, type, object, name, kString).Get(&JNIEnv::GetObjectField).value_or(nullptr);
    auto value = FromJava(env, static_cast<jstring>(held));
    env->DeleteLocalRef(held);
    if (value) EngineLog("%s:%s", name, value->c_str());
    return value;
}

std::optional<int32_t> JNI_GetIntField(JNIEnv* env, jclass type, jobject object, const char* name) {
    const auto value = Field(env, type, object, name, "I").Get(&JNIEnv::GetIntField);
    if (value) EngineLog("%s:%d", name, *value);
    return value;
}

std::optional<int64_t> JNI_GetLongField(JNIEnv* env, jclass type, jobject object, const char* name) {
    const auto value = Field(env, type, object, name, "J").Get(&JNIEnv::GetLongField);
    if (value) EngineLog("%s:%s", name, std::to_string(*value).c_str());
    return value;
}

bool JNI_SetStringField(JNIEnv* env, jclass type, jobject object, const char* name, const std::string& value) {
    jobject text = ToJava(env, value);
    // If making the string threw, the field keeps its old value. Threw has to run before the
    // lookup, which may not start with an exception pending.
    const bool set = !Threw(env) && Field(env, type, object, name, kString).Set(&JNIEnv::SetObjectField, text);
    env->DeleteLocalRef(text);
    return set;
}

bool JNI_SetIntField(JNIEnv* env, jclass type, jobject object, const char* name, int32_t value) {
    return Field(env, type, object, name, "I").Set(&JNIEnv::SetIntField, value);
}

bool JNI_SetLongField(JNIEnv* env, jclass type, jobject object, const char* name, int64_t value) {
    return Field(env, type, object, name, "J").Set(&JNIEnv::SetLongField, value);
}

bool JNI_SetFloatField(JNIEnv* env, jclass type, jobject object, const char* name, float value) {
    return Field(env, type, object, name, "F").Set(&JNIEnv::SetFloatField, value);
}
