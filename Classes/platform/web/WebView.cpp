#include "platform/web/WebView.h"

#include "GavoUtil/Log.h"
#include "engine/Engine.h"
#include "platform/java/JavaMethods.h"

namespace {

engine::Weak<FMLayerWebView> g_current;

}  // namespace

FMLayerWebView* FMLayerWebView::create() {
    if (g_current) g_current->removeFromParent();
    g_current = engine::create<FMLayerWebView>();
    return g_current;
}

FMLayerWebView* FMLayerWebView::Current() {
    return g_current;
}

void FMLayerWebView::openURL(const std::string& url) {
    const engine::Size frame = engine::windowSize();
    const float scale = frame.width / engine::kDesignSize.width;
    // Both axes use the ratio of the widths, and fractions are cut off: at a scale of 1.5, 101
    // points become 151 pixels.
    const auto pixels = [scale](float points) { return static_cast<int32_t>(points * scale); };

    EngineLog("winwidth=%f winheight=%f  x=%d y=%d width=%d height=%d", frame.width, frame.height, pixels(x()),
              pixels(y()), pixels(width()), pixels(height()));
    // The URL crosses as plain bytes, without a closing zero.
    CallJava(java::kShowWebView, {pixels(x()), pixels(y()), pixels(width()), pixels(height()),
                                  std::vector<int8_t>(url.begin(), url.end())});
}

void FMLayerWebView::closeWebView() {
    CallJava(java::kHideWebView);
    removeFromParent();
}

void GavoLockWebView(bool locked) {
    CallJava(java::kLockWebView, {locked});
}

void GavoCloseWebView() {
    CallJava(java::kCloseWebView);
}
