#pragma once

#include "GavoCtrl/scroll/View.h"

/// A vertical list whose content is paged by swiping sideways. The page handler refills the list.
class CZunCombo final : public Layer {
public:
    using PageHandler = Callback<void(CZunCombo*)>;

    static CZunCombo* create(Size size) { return engine::create<CZunCombo>(size); }
    explicit CZunCombo(Size size) { setSize(size); }

    int pageCount = 1;
    bool wrapAround = false;

    /// Gets the touches that begin outside, and answers whether they are claimed.
    void SetTouchHandler(ScrollArea::OutsideHandler handler) { on_outside_touch_ = std::move(handler); }
    void SetViewHandler(PageHandler handler) { on_page_ = std::move(handler); }

    CZunView& List() const { return *list_; }
    void AddGalleryPage(CZunCell* cell) { list_->AddViewCell(cell); }
    void UpdateGallery() { list_->UpdateContent(); }

    /// From 1.
    int CurrentPageNumber() const { return page_; }
    void ActiveComboPg(int number);

    // The strip along the bottom, the page counter on its left and a counter of the owner's on its right.
    void AddComboInf();
    void RefPgNumInf();
    void RefCountInf(int number, int total);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    enum class Drag { None, Undecided, Sideways, AlongList };

    bool init() override;
    int PageInRange(int number) const;
    void FinishSwipe(bool mayTurn);

    ScrollArea::OutsideHandler on_outside_touch_;
    PageHandler on_page_;
    CZunView* list_ = nullptr;
    Label* page_counter_ = nullptr;
    Label* item_counter_ = nullptr;
    Point last_location_;
    Drag drag_ = Drag::None;
    int page_ = 1;
};
