#pragma once

#include "stage/PopupLayer.h"

class CZunEditor;

/// Asks for a new nickname, which costs a rename card or coins. Whoever opens it places it.
class CZunLyrChangeNick final : public PopupLayer {
public:
    CZunLyrChangeNick() : PopupLayer(0.1f) {}
    static CZunLyrChangeNick* create();

    bool touchBegan(const Touch& touch) override { return TouchInsideOrClose(touch); }

private:
    enum Child { kNicknameField = 1000 };

    bool init() override;
    void OnClickOK();
    void OnClickEnter();

    CZunEditor* input_ = nullptr;
};
