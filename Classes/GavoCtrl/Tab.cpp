/*
 * Shows a row of tabs with one page and sends each touch to the page or to a tab. Pressing a tab
 * selects it at once and keeps the former one in before_; if the press fails, GoBack restores that
 * one. The touch methods replace those of the base layer, so blocked and locked states are not
 * consulted here.
 */
#include "GavoCtrl/Tab.h"

#include <algorithm>
#include <utility>

#include "GavoCtrl/helpers/HitTest.h"
#include "GavoCtrl/helpers/Sprites.h"

namespace {

constexpr int kContentZ = 10;

}  // namespace

CZunTab* CZunTab::create(Size size) {
    auto* bar = engine::create<CZunTab>();
    bar->setSize(size);
    return bar;
}

CZunTab* CZunTab::create(std::string_view background) {
    if (background.empty()) return engine::create<CZunTab>();
    Sprite* picture = Picture(background);
    CZunTab* bar = create(picture->size());
    bar->Add(picture).CornerAt(0, 0).Z(1);
    return bar;
}

bool CZunTab::init() {
    setAnchor(anchor::kCenter);
    return true;
}

void CZunTab::AddTabBTN(CZunButton* tab) {
    tabs_.push_back(tab);
    addChild(tab, kContentZ);
}

void CZunTab::AttachPage(CZunLayer* page) {
    AttachOld();
    if (page_) page_->removeFromParent();
    page_ = page;
    if (page) addChild(page, kContentZ);
}

void CZunTab::AttachOld() {
    if (selected_) selected_->NtfSelected();
}

void CZunTab::ActivePage(int number) {
    if (tabs_.empty()) return;
    // Numbers follow the order of AddTabBTN. With three tabs, 0 selects the first and 7 the third;
    // clamping needs at least one tab, hence the return above.
    Select(tabs_[std::clamp(number, 1, static_cast<int>(tabs_.size())) - 1]);
    selected_->CallHandler();
    AttachOld();
}

void CZunTab::Select(CZunButton* tab) {
    // Only the old tab is told. The new one is told by AttachOld, which AttachPage, ActivePage and
    // GoBack call.
    if (selected_) selected_->NtfUnselected();
    selected_ = tab;
}

CZunLayer* CZunTab::TakeTouchAt(Point point) {
    // The page comes first, so it wins where it overlaps a tab.
    if (page_ && IsClickedArea(page_, point)) return page_;
    const auto tab = std::ranges::find_if(tabs_, [&](CZunButton* each) { return IsClickedArea(each, point); });
    // A press on the selected tab is dropped, so its handler does not run again.
    if (tab == tabs_.end() || *tab == selected_) return nullptr;
    before_ = selected_;
    Select(*tab);
    return *tab;
}

bool CZunTab::touchBegan(const Touch& touch) {
    touched_ = nullptr;
    if (!IsTouchOn(this, touch)) return false;
    touched_ = TakeTouchAt(worldToLocal(touch.location));
    if (touched_) touched_->touchBegan(touch);
    return true;
}

void CZunTab::touchMoved(const Touch& touch) {
    if (touched_) touched_->touchMoved(touch);
}

void CZunTab::touchEnded(const Touch& touch) {
    // Cleared before the call below, whose handler may change tabs or pages.
    CZunLayer* touched = std::exchange(touched_, nullptr);
    if (!touched) return;
    // Worked out before the handler can change the selection. A touch held by the page never
    // counts as missed.
    const bool missed = touched == selected_ && !IsTouchOn(touched, touch);
    touched->touchEnded(touch);
    if (missed) GoBack();
}

void CZunTab::touchCancelled(const Touch& touch) {
    CZunLayer* touched = std::exchange(touched_, nullptr);
    if (!touched) return;
    touched->touchCancelled(touch);
    if (touched == selected_) GoBack();
}

void CZunTab::GoBack() {
    Select(before_);
    AttachOld();
}
