/*
 * Builds a row of tab buttons over a background and keeps their handlers under the same indices,
 * so that a tap and a direct call both go through Open. There must be at least one tab, since the
 * constructor lights the first, without calling its handler.
 */
#include "GavoCtrl/TabStrip.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoUtil/text/Format.h"

namespace {

constexpr Size kTabSize{124, 44};

}  // namespace

TabStrip::TabStrip(const std::vector<Tab>& tabs, const std::vector<float>& lefts) {
    // The background is chosen by the number of tabs, bkg_btn3.png for three, and sets the strip's
    // size.
    setSize(Add(Picture(Format("SmallImg/bkg_btn%zu.png", tabs.size()))).CornerAt(0, 0)->size());
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool last = i + 1 == tabs.size();
        const std::string_view ground = i == 0 || last ? "BtnImg/btnTaskAnniu.png" : "BtnImg/btnTaskAnniuMiddle.png";
        CZunButton* button = Button(kTabSize, ground, "BtnImg/btnTaskAnniu02.png");
        if (last) button->SetFlipXNomalImg(ground);
        // A tab without an entry in lefts falls back to its edge-to-edge place, 248 for the third.
        const float left = i < lefts.size() ? lefts[i] : kTabSize.width * static_cast<float>(i);
        Add(button).At(left, 0).Caption(tabs[i].label).OnClick([this, i] { Open(i); });
        handlers_.push_back(tabs[i].open);
        buttons_.push_back(button);
    }
    choice_.Choose(buttons_.at(0));
    // Layers start blocked, and the strip has no entrance to unblock it.
    SetBlocked(false);
}

void TabStrip::Open(size_t index) {
    if (index >= buttons_.size()) return;
    choice_.Choose(buttons_[index]);
    handlers_[index]();
}

void TabStrip::ChangeBtnColor(const CZunButton* marked) {
    constexpr Color kDimmed{87, 94, 139};
    for (CZunButton* button : buttons_) button->SetLabelColor(button == marked ? color::kWhite : kDimmed);
}
