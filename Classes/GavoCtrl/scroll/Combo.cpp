/*
 * Splits each touch between an inner list and sideways paging. touchBegan passes the touch to the
 * list, the first move settles the direction for the rest of the drag, and the end goes either to
 * the list or to FinishSwipe. A page turn goes through ActiveComboPg, which calls the page handler
 * and then redraws the page counter.
 */
#include "GavoCtrl/scroll/Combo.h"

#include <cmath>
#include <utility>

#include "GavoCtrl/helpers/HitTest.h"
#include "GavoCtrl/scroll/PageCounter.h"

bool CZunCombo::init() {
    setAnchor(anchor::kLowerLeft);
    list_ = CZunView::create(size());
    addChild(list_, 1);
    return true;
}

int CZunCombo::PageInRange(int number) const {
    if (number < 1) return wrapAround ? pageCount : 1;
    if (number > pageCount) return wrapAround ? 1 : pageCount;
    return number;
}

void CZunCombo::ActiveComboPg(int number) {
    // Set before the handler runs, so that it can read the new number; the counter comes after it
    // and so shows a pageCount that the handler changed.
    page_ = PageInRange(number);
    on_page_(this);
    RefPgNumInf();
}

void CZunCombo::AddComboInf() {
    AddCounterStrip(*this, "GameUI/Mask.png");
}

void CZunCombo::RefPgNumInf() {
    if (!page_counter_) page_counter_ = AddCounter(*this, CounterSide::Left);
    SetCounter(*page_counter_, page_, pageCount);
}

void CZunCombo::RefCountInf(int number, int total) {
    if (!item_counter_) item_counter_ = AddCounter(*this, CounterSide::Right);
    SetCounter(*item_counter_, number, total);
}

bool CZunCombo::touchBegan(const Touch& touch) {
    drag_ = Drag::None;
    if (!isVisible()) return false;
    if (!IsTouchOn(this, touch)) return on_outside_touch_(this);
    drag_ = Drag::Undecided;
    last_location_ = touch.location;
    list_->touchBegan(touch);
    return true;
}

void CZunCombo::touchMoved(const Touch& touch) {
    const Point step = touch.location - std::exchange(last_location_, touch.location);
    // A step of (6, 4) goes sideways; a tie such as (4, 4) goes to the list.
    if (drag_ == Drag::Undecided) drag_ = std::abs(step.x) > std::abs(step.y) ? Drag::Sideways : Drag::AlongList;
    if (drag_ == Drag::Sideways) list_->setContentOffset(list_->GetContainerPos() + Point(step.x, 0));
    if (drag_ == Drag::AlongList) list_->touchMoved(touch);
}

void CZunCombo::touchEnded(const Touch& touch) {
    const Drag drag = std::exchange(drag_, Drag::None);
    if (drag == Drag::Sideways) {
        // The list saw this touch begin, so it has to be released before a page handler refills
        // the list.
        list_->touchCancelled(touch);
        FinishSwipe(true);
    } else if (drag != Drag::None) {
        list_->touchEnded(touch);
    }
}

void CZunCombo::touchCancelled(const Touch& touch) {
    const Drag drag = std::exchange(drag_, Drag::None);
    if (drag != Drag::None) list_->touchCancelled(touch);
    if (drag == Drag::Sideways) FinishSwipe(false);
}

void CZunCombo::FinishSwipe(bool mayTurn) {
    const Point offset = list_->GetContainerPos();
    // With a container 200 wide, an offset of -120 turns to the next page and -90 slides back. At
    // the last page without wrapAround, next equals page_ and the content slides back as well.
    const bool farEnough = std::abs(offset.x) >= list_->GetContainerSize().width / 2;
    const int next = PageInRange(offset.x < 0 ? page_ + 1 : page_ - 1);
    if (mayTurn && farEnough && next != page_) {
        ActiveComboPg(next);
    } else {
        list_->setContentOffsetInDuration({0, offset.y}, 0.2f);
    }
}
