#pragma once

#include <vector>

#include "GavoCtrl/Button.h"
#include "GavoCtrl/GavoLayer.h"

/// A row of tabs, one of them selected, and the page that belongs to it. A tab's handler attaches its page.
class CZunTab final : public CZunLayer {
public:
    static CZunTab* create(Size size);
    /// As large as its background; an empty name gives none.
    static CZunTab* create(std::string_view background);

    void AddTabBTN(CZunButton* tab);
    /// Replaces the page; null leaves none.
    void AttachPage(CZunLayer* page);
    /// Keeps the page that is there.
    void AttachOld();
    /// Selects a tab, from 1, and calls its handler. A number out of range means the first or the last.
    void ActivePage(int number);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    bool init() override;
    void Select(CZunButton* tab);
    CZunLayer* TakeTouchAt(Point point);
    /// A press that came to nothing has not changed the page, so the tab of that page is selected again.
    void GoBack();

    std::vector<CZunButton*> tabs_;
    CZunButton* selected_ = nullptr;
    CZunButton* before_ = nullptr;
    Weak<CZunLayer> page_;
    Weak<CZunLayer> touched_;
};
