#pragma once

#include <string>

#include "engine/scene/Layer.h"

/// Stands in the scene for the host's web view, which is drawn over the game. There is one at a time.
class FMLayerWebView final : public engine::Layer {
public:
    /// Removes the previous one.
    static FMLayerWebView* create();
    static FMLayerWebView* Current();

    /// Shows the page at this layer's position and size. The host measures that y from the top of the screen.
    void openURL(const std::string& url);
    /// Hides the page and removes this layer.
    void closeWebView();

    // What the host's view reports. No page of ours needs an answer.
    void webViewDidRequestURL(const std::string& /*url*/) {}
    void webViewDidFinishLoad() {}
    void stopActivityAction() {}
    void onBackbuttonClick() {}
};

void GavoLockWebView(bool locked);
void GavoCloseWebView();
