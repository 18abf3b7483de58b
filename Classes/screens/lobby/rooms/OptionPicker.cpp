/*
 * Runs one drop-down option: a number field, an arrow button and a list of four entries. Each
 * entry carries its index as user value, and Pick uses that index to find the text for the field.
 * Taps travel through the owner's callbacks, so the owner must route them back to SetOpen and
 * Pick. Whether the list is visible is the only record of its being open.
 */
#include "screens/lobby/rooms/OptionPicker.h"

#include "GavoCtrl/input/Editor.h"
#include "GavoCtrl/scroll/View.h"
#include "GavoCtrl/text/Labels.h"
#include "screens/Screen.h"

namespace {

constexpr float kRowY = 435;
constexpr int kListZ = 120;
constexpr std::string_view kArrow = "BtnImg/btnDown02.png";

}  // namespace

void OptionPicker::AddTo(CZunLayer& screen, const Option& option, float left, Callback<void()> toggle,
                         Callback<void(CZunCell*)> picked) {
    screen.Add(Picture(option.label)).At(left, kRowY, anchor::kLeft);
    field_ = screen.Add(CZunEditor::create(" ", Getfont(), 22));
    field_->filter = {.maxCharacters = 5, .digitsOnly = true};
    field_->setAlignment(HAlign::Left, VAlign::Center);
    field_->SetEditRect({left + 130, kRowY - 15, 75, 30});
    button_ = screen.Add(Button(kArrow)).At(left + 210, kRowY, anchor::kLeft).OnClick(std::move(toggle));

    const Point top(left + 128, kRowY - 34);
    list_ground_ =
        screen.Add(Picture("SmallImg/bkg_Create_Small.png")).At(top + Point(-6, 6), anchor::kUpperLeft).Z(kListZ);
    // Tall enough for all four entries, so that the list needs no scrolling; its ground is drawn to fit.
    list_ = screen.Add(CZunView::create({133, 160})).At(top, anchor::kUpperLeft).Z(kListZ).Priority(-1);
    for (const int amount : option.amounts) AddEntry(GavoNumTransfer(amount) + option.unit, picked);
    AddEntry("无限制", picked);
    list_->NtfLayoutCell2();
    // A simulated tap on the first entry runs `picked`, and through it Pick, which fills the field
    // and closes the list. It must come last, as Pick touches the field, the button, the list and
    // its ground.
    list_->GetFrontCell()->SimClickEnd();
}

void OptionPicker::AddEntry(std::string text, const Callback<void(CZunCell*)>& picked) {
    // The index is the number of entries so far, taken before this one joins the list. It runs
    // from 0 to 3, and `at` would throw on a fifth entry.
    const size_t index = list_->Cells().size();
    CZunCell* entry = CZunCell::create({}, "SmallImg/bkg_CreateCell.png");
    // Four entries of 40 fill the list's height of 160.
    entry->setSize({121, 40});
    entry->Add(PlainText(text, 23)).Centered().Z(5);
    texts_.at(index) = std::move(text);
    list_->AddViewCell(Describe(entry).UserValue(static_cast<int64_t>(index)).OnTap(picked));
}

void OptionPicker::Pick(CZunCell* entry) {
    const auto index = static_cast<size_t>(entry->userValue());
    if (index >= texts_.size()) return;
    field_->setText(texts_[index]);
    SetOpen(false);
    for (CZunCell* other : list_->Cells()) other->NtfUnselected();
    entry->NtfSelected();
}

bool OptionPicker::IsOpen() const {
    return list_->isVisible();
}

void OptionPicker::SetOpen(bool open) {
    list_->setVisible(open);
    list_ground_->setVisible(open);
    // The arrow is chosen by asking IsOpen, so this must follow the change of visibility.
    ChangeBtnImg();
}

void OptionPicker::ChangeBtnImg() {
    IsOpen() ? button_->SetFlipYNomalImg(kArrow) : button_->SetNormalImg(kArrow);
}
