#pragma once

#include "platform/account/Credentials.h"
#include "screens/Screen.h"

class CZunEditor;

/// What registering and binding share: an account name, a password twice, and the terms of service.
class NewAccountForm : public PopupLayer {
protected:
    struct Layout {
        std::string_view title;
        std::string_view button;
        float rowPitch;
        float fontSize;
        /// Raised by 10 points, so that the box stands level with the words beside it.
        Point checkBox;
        Point terms;
    };

    NewAccountForm() : PopupLayer(kNoPop) {}
    void Build(const Layout& layout);
    /// Called with input that has passed every check.
    virtual void Submit(const credentials::Named& named) = 0;

private:
    void OnClickAgree(CZunButton* box);
    void OnClickOK();

    CZunEditor* account_ = nullptr;
    CZunEditor* password_ = nullptr;
    CZunEditor* repeated_ = nullptr;
    bool terms_accepted_ = true;
};

/// Creates a named account and logs in with it.
class CZunRegist final : public NewAccountForm {
public:
    static CZunRegist* create() { return OpenScreen<CZunRegist>(StageTag::Registration); }

private:
    bool init() override;
    void Submit(const credentials::Named& named) override;

    CZunEditor* invite_code_ = nullptr;
};

/// Turns the guest's account into a named one.
class CZunBindAcc final : public NewAccountForm {
public:
    static CZunBindAcc* create() { return OpenScreen<CZunBindAcc>(StageTag::BindAccount); }

private:
    bool init() override;
    void Submit(const credentials::Named& named) override;
};
