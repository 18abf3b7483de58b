/*
 * Keeps the latest debug lines in lines_, and shows them in a scrolling list only while the
 * console is open. The list's visibility is itself the open state. Lines that arrive while it is
 * closed go into lines_ alone, and opening rebuilds the rows from there.
 */
#include "stage/DebugConsole.h"

#include "GavoCtrl/Button.h"
#include "GavoCtrl/Cell.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoCtrl/scroll/View.h"
#include "GavoCtrl/text/Text.h"

namespace {

constexpr size_t kMaxLines = 100;
constexpr Size kButtonSize{50, 50};

}  // namespace

bool DebugConsole::init() {
    // The buttons come first, so that they get a touch before the list under them.
    Add(Button(kButtonSize, kDimPicture)).At(width() - 55, 5).Z(1).OnTap([this] { SetOpen(!IsOpen()); });
    clear_button_ = Add(Button(kButtonSize))
                        .At(width(), height(), anchor::kUpperRight)
                        .Z(1)
                        .PlainCaption("清空", 24, color::kGreen)
                        .OnTap({this, &DebugConsole::Clear});
    view_ = Add(CZunView::create(size()));
    AddTo(view_, Picture(kDimPicture)).CornerAt(0, 0).Stretch(size()).Z(-50);

    // Both calls work on view_, and SetOpen also on the clear button, so they must come after
    // these are created.
    Clear();
    SetOpen(false);
    SetBlocked(false);
    return true;
}

bool DebugConsole::IsOpen() const {
    return view_->isVisible();
}

void DebugConsole::SetOpen(bool open) {
    if (open) Reload();
    view_->setVisible(open);
    clear_button_->setVisible(open);
}

void DebugConsole::AddDebugMsgW(std::string_view text) {
    // emplace_back returns the stored copy, so the line breaks are cut from that and each message
    // stays one row.
    std::erase_if(lines_.emplace_back(text), [](char character) { return character == '\n' || character == '\r'; });
    if (lines_.size() > kMaxLines) lines_.pop_front();
    if (!IsOpen()) return;
    view_->PopTopCell(kMaxLines);
    AddRow(lines_.back());
}

void DebugConsole::Clear() {
    // A single empty line remains; it counts towards the 100 and is the first to be dropped.
    lines_.assign(1, "");
    Reload();
}

void DebugConsole::Reload() {
    view_->ResetView();
    for (const std::string& line : lines_) AddRow(line);
}

void DebugConsole::AddRow(std::string_view line) {
    CZunCell* row = CZunCell::create({width(), 32});
    row->Add(RichText(line, 20));
    view_->AddViewCellEnd(row);
    view_->SetContainerPosition(0);  // the end, where the newest line is
}
