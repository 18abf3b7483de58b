#pragma once

#include "screens/login/account/AccountPages.h"

/// Resets a password by e-mail or by phone.
class CZunForgetPsd final : public AccountTabs {
public:
    static CZunForgetPsd* create() { return OpenScreen<CZunForgetPsd>(StageTag::ForgottenPassword); }

private:
    bool init() override {
        AddDialog("ImgIcon/imgTxtResetPSD.png");
        AddTab("邮箱找回", 445, Make<CZunLyrMailFindPSW>);
        AddTab("手机找回", 385, Make<CZunLyrPhoneRegetPSW>);
        return true;
    }
};
