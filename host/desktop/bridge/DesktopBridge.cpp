/*
 * Stands in for the Java side of the game. Call compares the method with those it knows and passes
 * the arguments to a handler, which returns a value and may also report through the natives
 * functions. Some of these reports come before the handler returns, others only when an HTTP
 * response arrives or the file dialog ends. The bridge is the registered host from its
 * construction to its destruction, and holds at most one file chooser and shows one page at a
 * time.
 */
#include "host/desktop/bridge/DesktopBridge.h"

#include <SDL_clipboard.h>

#include "GavoUtil/FileData.h"
#include "GavoUtil/text/Strings.h"
#include "config/Deployment.h"
#include "engine/Engine.h"
#include "engine/services/Http.h"
#include "host/desktop/bridge/FileChooser.h"
#include "host/desktop/bridge/PageView.h"
#include "host/desktop/bridge/PhotoCrop.h"
#include "platform/java/JavaMethods.h"
#include "platform/java/Natives.h"
#include "screens/login/Login.h"
#include "stage/prompts/Tips.h"

namespace {

constexpr const char* kVersion = "1.0.0";
constexpr int kSucceeded = 0;
constexpr int kFailed = -1;
constexpr int kHttpOk = 200;

std::string ClipboardText() {
    // SDL allocates the text and wants it back through SDL_free, which happens after it has been
    // copied into the result.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

// An empty path is a cancelled choice and is reported as failed without a tip; a picture that
// cannot be cropped gets the tip too.
void DeliverPhoto(const std::string& chosen, const std::string& target) {
    const bool saved = !chosen.empty() && CropPhoto(chosen, target);
    if (!saved && !chosen.empty()) ShowRedTip("无法打开这张图片");
    natives::OnPickPhotoFromGallery(saved ? kSucceeded : kFailed, target);
    if (saved) natives::setSelecedImg(target);
}

}  // namespace

DesktopBridge::DesktopBridge(Options options) : options_(std::move(options)) {
    SetJavaHost(this);
}

DesktopBridge::~DesktopBridge() {
    // Withdrawn before the members are destroyed, so that no call reaches a bridge that is half
    // gone.
    SetJavaHost(nullptr);
}

std::optional<JavaValue> DesktopBridge::Call(const JavaMethod& method, Arguments arguments) {
    if (method == java::kLogin) return Login(arguments);
    if (method == java::kPay) return Pay(arguments);
    if (method == java::kAppVersion) return std::string(kVersion);
    if (method == java::kClipboard) return ClipboardText();
    if (method == java::kExternalStorage) return GetWritablePath();
    if (method == java::kPickFromGallery) return PickFromGallery(arguments);
    if (method == java::kPickFromCamera) return PickFromCamera(arguments);
    if (method == java::kCropImage) return Crop(arguments);
    if (method == java::kShowWebView) return ShowWebView(arguments);
    if (method == java::kHideWebView || method == java::kCloseWebView) return HideWebView(arguments);
    if (method == java::kLockWebView) return LockWebView(arguments);
    // The desktop has no channel to leave, no analytics service to start and no idea where it is.
    if (method == java::kLogout || method == java::kStartAnalytics || method == java::kCity) return JavaValue();
    // No value at all means that the method is unknown here, whereas an empty JavaValue means that
    // it was handled and has nothing to return.
    return std::nullopt;
}

JavaValue DesktopBridge::Login(Arguments) {
    if (!options_.passwordLogin) {
        // The callback runs before this call returns to the game.
        natives::OnLoginCallback(options_.account, "");
    } else if (auto* login = CZunLyrLgn::Find()) {
        login->ShowLoginAccount();
    }
    return {};
}

/// A test purchase: no money moves, and the local server credits the coins.
JavaValue DesktopBridge::Pay(Arguments arguments) {
    // Encoding keeps a "&" or "=" inside a value from splitting the form. Arguments 2 and 3 are
    // not used.
    const std::string form = "bill=" + g_URLEncode(std::get<std::string>(arguments[0])) +
                             "&account=" + g_URLEncode(std::get<std::string>(arguments[1])) +
                             "&pack=" + std::to_string(std::get<int32_t>(arguments[4]));
    // The response handler captures nothing, so it does not depend on the bridge still being
    // there. The game's callback follows whatever the status was.
    engine::http::send({engine::http::Method::Post, g_deployment.testPaymentUrl, form},
                       [](const engine::http::Response& response) {
                           if (response.status != kHttpOk) ShowRedTip("支付失败，请稍后再试");
                           natives::OnPayCallback();
                       });
    return {};
}

JavaValue DesktopBridge::PickFromGallery(Arguments arguments) {
    // Copied, because the dialog's answer comes after the arguments are gone.
    const std::string target = std::get<std::string>(arguments[0]);
    if (options_.choosePhoto) {
        DeliverPhoto(options_.choosePhoto(), target);
        return true;
    }
    // A second request leaves the open dialog alone. A finished chooser stays until the next one
    // replaces it, and its destructor then clears up its program and thread.
    if (chooser_ && chooser_->IsOpen()) return false;
    chooser_ = FileChooser::Open([target](const std::string& chosen) { DeliverPhoto(chosen, target); });
    if (!chooser_) ShowRedTip("无法打开相册");
    return chooser_ != nullptr;
}

JavaValue DesktopBridge::PickFromCamera(Arguments arguments) {
    ShowRedTip("没有可用的相机，请从相册选择");
    // The failure is reported so that the game still gets an answer to its request.
    natives::OnPickImageFromCamera(kFailed, std::get<std::string>(arguments[0]));
    return {};
}

JavaValue DesktopBridge::Crop(Arguments arguments) {
    const auto& target = std::get<std::string>(arguments[1]);
    const bool saved = CropPhoto(std::get<std::string>(arguments[0]), target);
    // The outcome goes out twice, through the callback and as the returned value.
    natives::OnCropImage(saved ? kSucceeded : kFailed, target);
    return saved;
}

JavaValue DesktopBridge::ShowWebView(Arguments arguments) {
    HideWebView({});
    // Back to design points, so that the page keeps its place when the window is resized.
    const float scale = engine::kDesignSize.width / engine::windowSize().width;
    const auto points = [&](size_t index) { return static_cast<float>(std::get<int32_t>(arguments[index])) * scale; };
    // The game counts from the top and the engine from the bottom. With a design height of 720, a
    // page 300 high that starts 100 from the top gets y = 720 - 100 - 300 = 320.
    const engine::Rect area(points(0), engine::kDesignSize.height - points(1) - points(3), points(2), points(3));
    const auto& url = std::get<std::vector<int8_t>>(arguments[4]);

    // The overlay keeps the page; page_ is only a weak reference to it.
    page_ = engine::create<PageView>(area, std::string(url.begin(), url.end()));
    engine::overlay()->addChild(page_);
    return {};
}

JavaValue DesktopBridge::HideWebView(Arguments) {
    // Doing nothing without a page lets ShowWebView call this every time.
    if (page_) page_->removeFromParent();
    return {};
}

JavaValue DesktopBridge::LockWebView(Arguments arguments) {
    // True locks the page, so touches are switched off.
    if (page_) page_->setTouchEnabled(!std::get<bool>(arguments[0]));
    return {};
}
