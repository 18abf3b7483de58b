/*
 * Finds a Java method by class, name and signature, runs it and brings the result back as a C++
 * value. JniHost::Call opens a frame for local references, within which Find resolves the method,
 * ToArgument converts the arguments and Invoke makes the call. These steps may stop early with a
 * Java exception pending and references left over; Call cleans up both at its end. No result means
 * that the call failed, while an empty JavaValue stands for void or null.
 */
#include "host/jvm/JniHost.h"

#include "host/jvm/JniText.h"

namespace {

// The room asked of PushLocalFrame for the class, the instance, the arguments and a text result.
constexpr jint kLocalReferences = 16;

/// Turns one argument into its JNI form.
struct ToArgument {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int32_t value) const { return {.i = value}; }
    jvalue operator()(int64_t value) const { return {.j = value}; }
    jvalue operator()(const std::string& text) const { return {.l = ToJava(env, text)}; }

    jvalue operator()(const std::vector<int8_t>& bytes) const {
        jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
        // A failed allocation returns null with an exception pending, which FindAndInvoke looks
        // for after each argument.
        if (array) env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), bytes.data());
        return {.l = array};
    }

    jvalue operator()(const std::vector<int64_t>& numbers) const {
        jlongArray array = env->NewLongArray(static_cast<jsize>(numbers.size()));
        if (array) env->SetLongArrayRegion(array, 0, static_cast<jsize>(numbers.size()), numbers.data());
        return {.l = array};
    }
};

/// A method that has been found. It is static when there is no instance.
struct Target {
    jclass type;
    jobject instance;
    jmethodID id;
};

std::optional<Target> Find(JNIEnv* env, const JavaMethod& method) {
    const std::string name(method.name);
    const std::string signature(method.signature);
    jclass type = env->FindClass(std::string(method.className).c_str());
    if (!type) return std::nullopt;

    if (method.kind == JavaMethod::Kind::Static) {
        jmethodID id = env->GetStaticMethodID(type, name.c_str(), signature.c_str());
        return id ? std::optional(Target{type, nullptr, id}) : std::nullopt;
    }
    // An instance method needs its object, which the class must supply through a static rtnObject
    // without arguments.
    jmethodID getInstance = env->GetStaticMethodID(type, "rtnObject", "()Ljava/lang/Object;");
    if (!getInstance) return std::nullopt;
    jobject instance = env->CallStaticObjectMethod(type, getInstance);
    // IsInstanceOf says yes to null, so null is ruled out first. An object of another class is
    // refused because the method id below is valid only for instances of type.
    if (env->ExceptionCheck() || !instance || !env->IsInstanceOf(instance, type)) return std::nullopt;
    jmethodID id = env->GetMethodID(type, name.c_str(), signature.c_str());
    return id ? std::optional(Target{type, instance, id}) : std::nullopt;
}

/// The last letter of a signature tells the type of the result. Any object that we ask for is a String.
JavaValue Invoke(JNIEnv* env, const Target& target, char resultLetter, const jvalue* arguments) {
    const auto call = [&](auto onInstance, auto onClass) {
        return target.instance ? (env->*onInstance)(target.instance, target.id, arguments)
                               : (env->*onClass)(target.type, target.id, arguments);
    };
    // The signature "(I)V" ends in V, whereas "()Ljava/lang/String;" ends in a semicolon and so
    // reaches the object call below.
    switch (resultLetter) {
        case 'V': call(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA); return {};
        case 'Z': return call(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) != JNI_FALSE;
        case 'I': return call(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);
        default: break;
    }
    jobject text = call(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
    if (env->ExceptionCheck() || !text) return {};
    // The text is not null here, so FromJava holds a value.
    return *FromJava(env, static_cast<jstring>(text));
}

std::optional<JavaValue> FindAndInvoke(JNIEnv* env, const JavaMethod& method, std::span<const JavaValue> arguments) {
    const auto target = Find(env, method);
    if (!target) return std::nullopt;
    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        values.push_back(std::visit(ToArgument{env}, argument));
        if (env->ExceptionCheck()) return std::nullopt;
    }
    return Invoke(env, *target, method.signature.back(), values.data());
}

}  // namespace

bool Threw(JNIEnv* env) {
    // Asked before clearing, since ExceptionClear wipes the answer.
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

std::optional<JavaValue> JniHost::Call(const JavaMethod& method, std::span<const JavaValue> arguments) {
    // The game calls only on threads that Java called it on, so none needs attaching.
    void* attached = nullptr;
    if (vm_->GetEnv(&attached, kVersion) != JNI_OK) return std::nullopt;
    auto* env = static_cast<JNIEnv*>(attached);

    std::optional<JavaValue> result;
    if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
        result = FindAndInvoke(env, method, arguments);
        // Frees the local references made during the call. The result is already a C++ value and
        // needs none of them.
        env->PopLocalFrame(nullptr);
    }
    // Invoke returns some value even when the method threw, and that value is dropped here. A
    // frame that could not be pushed ends here as well, without a result.
    return Threw(env) ? std::nullopt : result;
}
