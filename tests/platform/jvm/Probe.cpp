// The natives of SeamCheck.java, which reach into the loaded libgavo.so as a screen would.

#include "GavoUtil/text/Strings.h"
#include "config/TableMng.h"
#include "host/jvm/JniFields.h"
#include "host/jvm/JniText.h"
#include "platform/account/GameAccount.h"
#include "platform/java/Device.h"
#include "platform/java/HelperServices.h"
#include "platform/java/JavaCalls.h"
#include "platform/web/WebView.h"

extern "C" {

// JNI finds these functions by their exported names, made of package, class and method. Renaming
// either side alone breaks the link when Java first calls.
JNIEXPORT void Java_com_qmtwk_gavo_SeamCheck_login(JNIEnv*, jclass) {
    g_GmAcc->OnClickLogin();
}

JNIEXPORT jstring Java_com_qmtwk_gavo_SeamCheck_accountName(JNIEnv* env, jclass) {
    return ToJava(env, g_GmAcc->Name());
}

JNIEXPORT void Java_com_qmtwk_gavo_SeamCheck_buy(JNIEnv*, jclass, jint pack) {
    // Replaces the whole table with one pack whose key and pid are both 3, so the purchase does
    // not depend on loaded data.
    g_TableMng->coinPacks = {{3, {.pid = 3, .gems = 60'000, .price = 6}}};
    g_GmAcc->OnClickPay(pack);
}

JNIEXPORT jstring Java_com_qmtwk_gavo_SeamCheck_clipboardBytes(JNIEnv* env, jclass) {
    // Encoded as plain ASCII, the text can be compared byte by byte in Java, whatever the string
    // conversion does to special characters.
    return ToJava(env, g_URLEncode(GetClipboardText()));
}

JNIEXPORT jboolean Java_com_qmtwk_gavo_SeamCheck_call(JNIEnv* env, jclass, jstring className, jstring method) {
    // Both arguments must be convertible strings, as the results are dereferenced without a test.
    return JNI_CallVoidMethodReturnVoid(*FromJava(env, className), *FromJava(env, method));
}

JNIEXPORT void Java_com_qmtwk_gavo_SeamCheck_showPage(JNIEnv* env, jclass, jstring url) {
    FMLayerWebView* view = FMLayerWebView::create();
    // Four different numbers, so that swapped coordinates or sizes would show.
    view->setPosition(10, 20);
    view->setSize({300, 400});
    view->openURL(*FromJava(env, url));
}

JNIEXPORT void Java_com_qmtwk_gavo_SeamCheck_vibrate(JNIEnv*, jclass) {
    // The last duration does not fit into 32 bits, so it arrives whole only if 64 bits are used
    // all the way.
    GavoVibrateWithPattern({1, 2, 3, 5'000'000'000}, -1);
}

JNIEXPORT jboolean Java_com_qmtwk_gavo_SeamCheck_changeFields(JNIEnv* env, jobject self) {
    jclass type = env->GetObjectClass(self);
    // The chain stops at the first failure, leaving later fields unchanged. A missing field must
    // give an empty result and no pending exception for the next calls. The emoji needs a
    // surrogate pair in Java, and 0.5 is exact as a float.
    return !JNI_GetIntField(env, type, self, "missing") &&
           JNI_SetStringField(env, type, self, "text", *JNI_GetStringField(env, type, self, "text") + "😀") &&
           JNI_SetIntField(env, type, self, "count", *JNI_GetIntField(env, type, self, "count") + 1) &&
           JNI_SetLongField(env, type, self, "total", *JNI_GetLongField(env, type, self, "total") + 1) &&
           JNI_SetFloatField(env, type, self, "share", 0.5f);
}

}  // extern "C"
