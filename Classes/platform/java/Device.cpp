/*
 * Puts each question about the device to the Java host. Where a plain string is returned, a
 * missing host, a missing method and a null String all become an empty text, while the storage
 * folder stays optional.
 */
#include "platform/java/Device.h"

#include "platform/java/JavaCalls.h"
#include "platform/java/JavaMethods.h"

std::string GetBuildVer() {
    return AskJava<std::string>(java::kAppVersion).value_or("");
}

std::string GetCurCity() {
    return AskJava<std::string>(java::kCity).value_or("");
}

std::string GetClipboardText() {
    return JNI_CallVoidMethodReturnString(java::kClipboard.className, java::kClipboard.name).value_or("");
}

SysUtil* SysUtil::sharedInstance() {
    static SysUtil instance;
    return &instance;
}

std::optional<std::string> SysUtil::GetExternalStorageDirectory() const {
    return JNI_CallVoidMethodReturnString(java::kExternalStorage.className, java::kExternalStorage.name);
}
