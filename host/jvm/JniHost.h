#pragma once

#include <jni.h>

#include "platform/java/JavaHost.h"

/// Carries the game's calls to real Java classes. It leaves no exception pending and no local reference behind.
class JniHost final : public JavaHost {
public:
    static constexpr jint kVersion = JNI_VERSION_1_4;

    explicit JniHost(JavaVM* vm) : vm_(vm) {}

    std::optional<JavaValue> Call(const JavaMethod& method, std::span<const JavaValue> arguments) override;

private:
    JavaVM* vm_;
};

/// Clears a pending exception, and says whether there was one.
bool Threw(JNIEnv* env);
