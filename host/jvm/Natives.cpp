// The library's load hook, and the natives through which the application's Java part answers the game.

#include "platform/java/Natives.h"

#include "host/jvm/JniHost.h"
#include "host/jvm/JniText.h"

extern "C" {

// The host is static because SetJavaHost is given its address, which has to outlive this call. The
// returned version is the one JniHost later passes to GetEnv.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    static JniHost host(vm);
    SetJavaHost(&host);
    return JniHost::kVersion;
}

// Java finds these functions by their exported names, so the spelling has to match the Java side.
// A null name arrives as an empty one.
JNIEXPORT void Java_com_qmtwk_gavo_GavoJniHelper_setPackageName(JNIEnv* env, jobject, jstring name) {
    natives::setPackageName(FromJava(env, name).value_or(""));
}

/// The back key arrives through the renderer instead.
JNIEXPORT void Java_com_qmtwk_gavo_GavoJniHelper_setKeyBack(JNIEnv*, jobject) {}

JNIEXPORT void Java_com_qmtwk_gavo_ImagePicker_setSelecedImg(JNIEnv* env, jobject, jstring path) {
    natives::setSelecedImg(FromJava(env, path).value_or(""));
}

// A null account drops the callback altogether, and the check must precede the dereference. A null
// token still goes on, as an empty text.
JNIEXPORT void Java_com_qmtwk_common_SysUtil_OnLoginCallback(JNIEnv* env, jobject, jstring account, jstring token) {
    if (account) natives::OnLoginCallback(*FromJava(env, account), FromJava(env, token).value_or(""));
}

JNIEXPORT void Java_com_qmtwk_common_SysUtil_OnPayCallback(JNIEnv*, jobject) {
    natives::OnPayCallback();
}

// The path stays optional here, so a null one can be told from an empty one.
JNIEXPORT void Java_com_qmtwk_common_SysUtil_OnPickPhotoFromGallery(JNIEnv* env, jobject, jint result, jstring path) {
    natives::OnPickPhotoFromGallery(result, FromJava(env, path));
}

JNIEXPORT void Java_com_qmtwk_common_SysUtil_OnPickImageFromCamera(JNIEnv* env, jobject, jint result, jstring path) {
    natives::OnPickImageFromCamera(result, FromJava(env, path));
}

JNIEXPORT void Java_com_qmtwk_common_SysUtil_OnCropImage(JNIEnv* env, jobject, jint result, jstring path) {
    natives::OnCropImage(result, FromJava(env, path));
}

JNIEXPORT jboolean Java_com_qmtwk_common_OGWebView_onRequestURL(JNIEnv* env, jobject, jstring url) {
    return natives::onRequestURL(FromJava(env, url).value_or(""));
}

// Unlike onRequestURL, this passes a null address on as nothing.
JNIEXPORT void Java_com_qmtwk_common_OGWebView_OnPageFinished(JNIEnv* env, jobject, jstring url) {
    natives::OnPageFinished(FromJava(env, url));
}

}  // extern "C"
