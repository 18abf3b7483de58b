#pragma once

// The pages of the account settings and of the password recovery. No control of the game leads to those two screens,
// and the protocol has no requests for them: the pages only check what is typed.

#include "GavoCtrl/Choice.h"
#include "screens/Screen.h"

class CZunEditor;

/// A page of fields, one under another, in the right part of a dialog.
class AccountPage : public CZunLayer {
public:
    AccountPage();

protected:
    CZunEditor* AddRow(std::string_view caption, std::string_view placeholder, bool password = false);
    /// A shorter field, with the button that asks for a code.
    CZunEditor* AddCodeRow();
    void AddNote(std::string_view text);
    void AddConfirm(CZunButton::Handler handler);

private:
    Rect NextRow(float width);

    float rows_ = 0;
};

class CZunLyrBind final : public AccountPage {
    bool init() override;
};

class CZunLyrBindphone final : public AccountPage {
    bool init() override;
};

class CZunLyrChangePSW final : public AccountPage {
    bool init() override;
};

class CZunLyrMailFindPSW final : public AccountPage {
    bool init() override;
};

class CZunLyrPhoneRegetPSW final : public AccountPage {
    bool init() override;
};

/// A dialog with a column of tabs on its left, each of which shows a page.
class AccountTabs : public PopupLayer {
protected:
    AccountTabs() : PopupLayer(kNoPop) {}

    /// The first tab starts out chosen. A tab without a page clears the page's area.
    void AddTab(std::string_view caption, float y, AccountPage* (*makePage)());
    template <class Page>
    static AccountPage* Make() {
        return engine::create<Page>();
    }

private:
    enum Child { kPage = 1 };

    Choice<CZunButton> tab_;
};
