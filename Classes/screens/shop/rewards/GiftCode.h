#pragma once

#include "stage/PopupLayer.h"

class CZunEditor;

/// Asks for a gift code and sends it to the server.
class CZunLyrExchGift final : public PopupLayer {
public:
    CZunLyrExchGift() : PopupLayer(0.1f) {}
    /// In the middle of the screen, unless the opener moves it.
    static CZunLyrExchGift* create();

private:
    enum Child { kCode = 1000 };

    bool init() override;
    bool touchBegan(const Touch& touch) override { return TouchInsideOrClose(touch); }
    void AddEditorBox();
    void OnClickOK();
    void OnClickEnter();

    CZunEditor* code_ = nullptr;
};
