/*
 * Wraps CallJava and AskJava for the common signatures, so that a caller gives only a class and a
 * method name. Each wrapper describes an instance method and supplies the signature that fits its
 * own argument and result types.
 */
#include "platform/java/JavaCalls.h"

#include "platform/java/JavaMethods.h"

using java::OnInstance;

namespace {

// Turns an empty text into nothing, so callers have one case to test: a missing method, a null
// String and "" all come back as nullopt.
std::optional<std::string> AskForText(const JavaMethod& method, std::initializer_list<JavaValue> arguments = {}) {
    auto text = AskJava<std::string>(method, arguments);
    if (text && text->empty()) return std::nullopt;
    return text;
}

}  // namespace

std::optional<std::string> JNI_CallVoidMethodReturnString(std::string_view className, std::string_view method) {
    return AskForText(OnInstance(className, method, java::kGivesText));
}

std::optional<std::string> JNI_CallStringMethodReturnString(std::string_view className, std::string_view method,
                                                            const std::string& argument) {
    return AskForText(OnInstance(className, method, "(Ljava/lang/String;)Ljava/lang/String;"), {argument});
}

std::optional<bool> JNI_CallVoidMethodReturnBoolean(std::string_view className, std::string_view method) {
    // The optional keeps an answer of false apart from no answer at all.
    return AskJava<bool>(OnInstance(className, method, "()Z"));
}

std::optional<int32_t> JNI_CallVoidMethodReturnInt(std::string_view className, std::string_view method) {
    return AskJava<int32_t>(OnInstance(className, method, "()I"));
}

bool JNI_CallVoidMethodReturnVoid(std::string_view className, std::string_view method) {
    // A void method that ran gives a JavaValue holding monostate, which still counts as a value;
    // only a call that gave nothing yields false.
    return CallJava(OnInstance(className, method, "()V")).has_value();
}

bool JNI_CallStringMethodReturnVoid(std::string_view className, std::string_view method, const std::string& argument) {
    return CallJava(OnInstance(className, method, java::kTakesText), {argument}).has_value();
}

bool JNI_CallIntMethodReturnVoid(std::string_view className, std::string_view method, int32_t argument) {
    return CallJava(OnInstance(className, method, "(I)V"), {argument}).has_value();
}
