#pragma once

#include "screens/Screen.h"

class CZunEditor;

/// The login screen's panel for an account and its password.
class CZunSubLogin final : public PopupLayer {
public:
    static CZunSubLogin* create() { return engine::create<CZunSubLogin>(); }
    CZunSubLogin() : PopupLayer(kNoPop) {}

    bool touchBegan(const Touch& touch) override;
    void OnClickFindPSW();

private:
    bool init() override;
    void OnClickEnter();
    void OnClickOK();
    void LogInWithTypedPassword(const std::string& account);
    void OnClickRegist();

    CZunEditor* account_ = nullptr;
    CZunEditor* password_ = nullptr;
    /// Until a field is touched, the stars stand for the saved password. Without one there are no stars.
    bool password_typed_ = false;
};
