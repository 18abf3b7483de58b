/*
 * Receives the host's calls and hands them to the account, photo and web code. Work on the photo
 * panel or the web view is queued here for the main thread, while photo results go to
 * ImagePickerAndroid, which does its own queueing. Queued work carries its own copy of the text it
 * needs, because it runs after the host's call has returned.
 */
#include "platform/java/Natives.h"

#include "GavoUtil/Log.h"
#include "platform/account/GameAccount.h"
#include "platform/java/CallFunctionImmediately.h"
#include "platform/photo/ImagePickerAndroid.h"
#include "platform/photo/PhotoPanel.h"
#include "platform/web/WebView.h"

namespace natives {
namespace {

using PhotoHandler = void (ImagePickerAndroid::*)(int result, const std::string& path);

// Gives the three photo answers one log line and one null check. A null path is logged and goes no
// further, whatever the result, so a handler can rely on a real string.
void PassPhotoResult(const char* name, PhotoHandler handler, int result, const Text& path) {
    EngineLog("%s:%d,%s", name, result, path ? path->c_str() : "jstrFile is null");
    if (path) (ImagePickerAndroid::sharedInstance()->*handler)(result, *path);
}

}  // namespace

void setPackageName(const std::string& name) {
    NtfCppSetPackageName(name);
}

void OnLoginCallback(const std::string& channelAccount, const std::string& token) {
    // Only the account is logged; the token is left out.
    EngineLog("OnLoginCallback %s", channelAccount.c_str());
    LoginCallback(channelAccount, token);
}

void OnPayCallback() {
    EngineLog("OnPayCallback");
}

void setSelecedImg(const std::string& path) {
    CallFunctionImmediately([path] { GavoSelImage(path); });
}

void OnPickPhotoFromGallery(int result, const Text& path) {
    PassPhotoResult("OnPickPhotoFromGallery", &ImagePickerAndroid::OnPickPhotoFromGallery, result, path);
}

void OnPickImageFromCamera(int result, const Text& path) {
    PassPhotoResult("OnPickImageFromCamera", &ImagePickerAndroid::OnPickImageFromCamera, result, path);
}

void OnCropImage(int result, const Text& path) {
    PassPhotoResult("OnCropImage", &ImagePickerAndroid::OnCropImage, result, path);
}

bool onRequestURL(const std::string& url) {
    // The view is looked up when the work runs, not when it is posted, since it may have closed by
    // then.
    CallFunctionImmediately([url] {
        if (FMLayerWebView* view = FMLayerWebView::Current()) view->webViewDidRequestURL(url);
    });
    // The host gets its answer before the view hears of the URL, so the view cannot turn the
    // request down.
    return true;
}

void OnPageFinished(const Text& url) {
    // With a null URL the view is not told that loading has ended.
    if (!url) return;
    EngineLog("OnPageFinished:%s", url->c_str());
    CallFunctionImmediately([] {
        if (FMLayerWebView* view = FMLayerWebView::Current()) view->webViewDidFinishLoad();
    });
}

}  // namespace natives
