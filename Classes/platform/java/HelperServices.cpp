/*
 * Passes each service to a static method of the Java helper class. All calls go through
 * CallHelper, which drops the answer, so a caller cannot tell a call that ran from one whose host
 * or method is missing.
 */
#include "platform/java/HelperServices.h"

#include "platform/java/JavaMethods.h"

namespace {

// The signature is in JNI form and must agree with the arguments in order and type:
// "(IIIILjava/lang/String;)V" goes with four ints and a text.
void CallHelper(std::string_view name, std::string_view signature, std::initializer_list<JavaValue> arguments = {}) {
    CallJava(java::OnClass(java::kHelper, name, signature), arguments);
}

}  // namespace

void GavoInitChannelSDK() {
    CallHelper("GavoInitChannelSDK", "()V");
}

void GavoLoginChannel() {
    CallHelper("GavoLoginChannel", "()V");
}

void GavoDestroyChannelSDK() {
    CallHelper("GavoDestroyChannelSDK", "()V");
}

void GavoOpenUrl(const std::string& url) {
    CallHelper("GavoOpenUrl", java::kTakesText, {url});
}

void GavoOpenWebView(int x, int y, int width, int height, const std::string& url) {
    CallHelper("GavoOpenWebView", "(IIIILjava/lang/String;)V", {x, y, width, height, url});
}

void GavoUpdateWebView(const std::string& url) {
    CallHelper("GavoUpdateWebView", java::kTakesText, {url});
}

void GavoOpenPhoto() {
    CallHelper("GavoOpenPhoto", "()V");
}

void GavoOpenCamera() {
    CallHelper("GavoOpenCamera", "()V");
}

void GavoVibrate(int64_t milliseconds) {
    // J is Java's long, so the value stays an int64_t; an int would be stored in the variant as
    // int32_t, which stands for I.
    CallHelper("GavoVibrate", "(J)V", {milliseconds});
}

void GavoVibrateWithPattern(const std::array<int64_t, 4>& pattern, int repeatFrom) {
    // JavaValue holds a long[] only as a vector, so the array is copied into one. "[JI" is that
    // array followed by the int.
    CallHelper("GavoVibrateWithPattern", "([JI)V", {std::vector(pattern.begin(), pattern.end()), repeatFrom});
}

void GavoCancelVibrate() {
    CallHelper("GavoCancelVibrate", "()V");
}

void GavoJniPauseTalkingData(const std::string& first, const std::string& second) {
    CallHelper("PauseTalkingDataGA", java::kTakesTwoTexts, {first, second});
}

void GavoJniResumeTalkingData(const std::string& first, const std::string& second) {
    CallHelper("ResumeTalkingDataGA", java::kTakesTwoTexts, {first, second});
}

void GavoJniGetAppVer(const std::string& first, const std::string& second) {
    CallHelper("GavoGetAppVer", java::kTakesTwoTexts, {first, second});
}
