/*
 * Shows one table's rounds as the pages of a gallery, and draws a round only when its page is
 * needed. ShowHistory stores the table, derives pages_ from it and fills the gallery with cells
 * that hold little more than a number. A cell's user value leads OnSwitchGallery to its entry in
 * pages_, and is set to 0 once the round is drawn.
 */
#include "screens/table/history/HistoryViewer.h"

#include "GavoCtrl/scroll/Gallery.h"
#include "model/player/Player.h"
#include "screens/Screen.h"
#include "screens/table/history/RoundPicture.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr Point kAboveTheScreen{0, 640};
constexpr Size kPageSize{935, 467};
constexpr Point kNoteOffset{0, 50};

}  // namespace

CZunHistory* CZunHistory::createA() {
    return OpenScreen<CZunHistory>(StageTag::HandHistory, true);
}

bool CZunHistory::init() {
    AddDialog("ImgIcon/imgTxtHistory001.png");
    AddPageButtons();
    gallery_ = Add(CZunGallery::create(kPageSize)).At(100, 55).Z(10);
    gallery_->touchLock = true;
    gallery_->SetSwitchHandler({this, &CZunHistory::OnSwitchGallery});
    empty_note_ = AddTo(gallery_, PlainText("当前还没有历史记录！", 24)).Centered(kNoteOffset).Z(10);
    // Only the sliding form starts off the screen; NtfEnterScene then brings it down to the
    // origin.
    if (slides_) setPosition(kAboveTheScreen);
    SetBlocked(false);
    return true;
}

void CZunHistory::AddPageButtons() {
    constexpr std::string_view kArrow = "BtnImg/btn_his_right01.png";
    constexpr std::string_view kPressedArrow = "BtnImg/btn_his_right02.png";
    CZunButton* previous = Add(Button(Size(40, 45))).At(68, 280).Z(100).OnClick({this, &CZunHistory::OnClickLeft});
    // The arrow picture is the one that the right button uses, flipped for all three states.
    previous->SetFlipXNomalImg(kArrow);
    previous->SetFlipXSelectImg(kPressedArrow);
    previous->SetFlipXDisableImg(kArrow);
    Add(Button(kArrow, kPressedArrow, kArrow)).At(1027, 280).Z(110).OnClick({this, &CZunHistory::OnClickRight});
}

void CZunHistory::NtfEnterScene() {
    SlideIn({}, kSlideSeconds);
}

void CZunHistory::NtfExitScene() {
    slides_ ? SlideOut(kAboveTheScreen, kSlideSeconds) : PopupLayer::NtfExitScene();
}

void CZunHistory::ShowHistory(CZnTableHis table) {
    table_ = std::move(table);
    // The pages point into table_.rounds, so table_ must be set first, and its rounds must not
    // change while pages_ is in use.
    pages_ = AddEmptyHis(table_.rounds, GetMasterID());
    AddGalyPage();
}

void CZunHistory::AddGalyPage() {
    gallery_->ResetGallery();
    empty_note_->setVisible(pages_.empty());
    for (size_t index = 0; index < pages_.size(); ++index) {
        const HistoryPage& page = pages_[index];
        // A page that has a round to show carries its place in the list until it is built.
        CZunCell* cell =
            Describe(CZunCell::create(kPageSize)).UserValue(page.round ? static_cast<int64_t>(index) + 1 : 0);
        cell->Add(AddNumImg(page.number, DigitStyle::Count))
            .CenterAt(kPageSize.width / 2, kPageSize.height - 19)
            .Scale(0.8f)
            .Z(20);
        if (!page.round) cell->Add(PlainText("本局牌局记录未保存", 24)).Centered(kNoteOffset).Z(100);
        gallery_->AddPage(cell);
    }
    // Positions count from 1, so the page count is also the position of the last page.
    gallery_->ShowPage(gallery_->PageCount());
}

void CZunHistory::OnSwitchGallery(CZunCell* cell) {
    // A value of 0 stands for a round that was not saved or a page already drawn; neither needs
    // work.
    if (!cell || cell->userValue() <= 0) return;
    // The value is the index plus one, so 1 leads to pages_[0]. Without the shift the first page
    // would look like one with nothing to draw.
    InitOnPage(cell, pages_.at(static_cast<size_t>(cell->userValue() - 1)));
    // Keeps a later visit from adding the same pictures again.
    cell->setUserValue(0);
}

void CZunHistory::InitOnPage(CZunCell* cell, const HistoryPage& page) {
    // The round must not be null here. AddGalyPage ensures it by giving pages without a round the
    // value 0.
    cell->Add(DrawRound(*page.round)).CornerAt(55, 0).Stretch({828, 467}).Z(2);
    cell->Add(Picture("SmallImg/imgHistoryL.png")).CornerAt(0, 0).Z(1);
    cell->Add(Picture("SmallImg/imgHistoryL.png")).At(kPageSize.width, 0, anchor::kLowerRight).FlipX().Z(1);
}

void CZunHistory::OnClickLeft() {
    if (gallery_->CurrentPageNumber() <= 1) return ShowRedTip("已经是第一页了哦！");
    TurnTo(gallery_->CurrentPageNumber() - 1);
}

void CZunHistory::OnClickRight() {
    if (gallery_->CurrentPageNumber() >= gallery_->PageCount()) return ShowRedTip("已经是最后一页了哦！");
    TurnTo(gallery_->CurrentPageNumber() + 1);
}

void CZunHistory::TurnTo(int position) {
    // The click handlers have already checked that the position exists. If the gallery reports the
    // same page again, the value of 0 makes that call do nothing.
    OnSwitchGallery(gallery_->GetPage(position));  // now, so that it does not slide in blank
    gallery_->ActivePage(position);
}
