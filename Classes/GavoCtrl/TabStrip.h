#pragma once

#include <string_view>
#include <vector>

#include "GavoCtrl/Button.h"
#include "GavoCtrl/Choice.h"

/// The row of tabs under a dialog's title. A tap lights a tab and calls its handler.
class TabStrip final : public CZunLayer {
public:
    struct Tab {
        std::string_view label;
        Callback<void()> open;
    };

    /// Without `lefts` the tabs stand edge to edge; else each stands that far from the strip's left end.
    explicit TabStrip(const std::vector<Tab>& tabs, const std::vector<float>& lefts = {});
    static TabStrip* create(const std::vector<Tab>& tabs, const std::vector<float>& lefts = {}) {
        return engine::create<TabStrip>(tabs, lefts);
    }

    /// Lights a tab, from 0, and calls its handler. Until then the first one is lit.
    void Open(size_t index);
    /// Whitens one tab's label and dims the others. No screen asks for this at present.
    void ChangeBtnColor(const CZunButton* marked);

private:
    std::vector<Callback<void()>> handlers_;
    std::vector<CZunButton*> buttons_;
    Choice<CZunButton> choice_;
};
