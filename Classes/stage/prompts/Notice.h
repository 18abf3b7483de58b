#pragma once

#include "GavoCtrl/GavoLayer.h"

class FMLayerWebView;

/// The login screen's announcement: the update-notice page of the game's web site in a frame.
class CGavoNotice final : public CZunLayer {
public:
    /// The caller adds it as its own child.
    static CGavoNotice* create() { return engine::create<CGavoNotice>(); }
    bool init() override;

    void NtfExitScene() override;
    bool touchBegan(const Touch& touch) override;
    bool keyPressed(engine::input::Key key) override;

private:
    void onExit() override { CloseWebView(); }
    void CloseWebView();

    Weak<FMLayerWebView> web_view_;
};
