#pragma once

#include "screens/login/account/AccountPages.h"

/// Shows who is logged in, with the pages for securing the account.
class CZunLyrAccset final : public AccountTabs {
public:
    static CZunLyrAccset* create() { return OpenScreen<CZunLyrAccset>(StageTag::AccountSettings); }

private:
    bool init() override;
};
