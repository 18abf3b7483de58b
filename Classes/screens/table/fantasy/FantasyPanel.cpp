/*
 * Builds the widgets for arranging a Fantasy Land deal and turns taps on them into changes of
 * arrangement_. Most handlers change the arrangement first and then call RefItems, which redraws
 * the board, title, buttons and score from it. Where a tap may have changed the rows,
 * SubmitTempPick runs after the change, so that an override finds the new rows. A successful
 * Finish disables the confirm button, and the row and undo handlers take that as the sign that the
 * arranging is over.
 */
#include "screens/table/fantasy/FantasyPanel.h"

#include "GavoCtrl/Fittings.h"
#include "screens/Screen.h"
#include "screens/table/fantasy/FantasyBoard.h"

namespace {

struct RowButton {
    RowId row;
    std::string_view label;
    float y;
};
constexpr RowButton kRowButtons[] = {
    {RowId::Top, "头 道", 457}, {RowId::Middle, "中 道", 358}, {RowId::Bottom, "尾 道", 259}};

struct MadeHandButton {
    CCrdPoker poker;
    std::string_view label;
    float fontSize = 22;

    // OnClickAuto subtracts the same base to get the hand back, so both must change together. A
    // hand with the enum value 3 has the tag 1022 + 3 = 1025.
    int Tag() const { return FantasyPanel::kMadeHandTags + static_cast<int>(poker); }
};
/// From the left.
constexpr MadeHandButton kMadeHandButtons[] = {
    {CCrdPoker::HighCard, "高牌"},        {CCrdPoker::OnePair, "一对"},
    {CCrdPoker::TwoPairs, "两对"},        {CCrdPoker::ThreeKind, "三条"},
    {CCrdPoker::Straight, "顺子"},        {CCrdPoker::Flush, "同花"},
    {CCrdPoker::FullHouse, "葫芦"},       {CCrdPoker::FourKind, "四条"},
    {CCrdPoker::StraightFlush, "同花顺"}, {CCrdPoker::RoyalFlush, "皇家同花顺", 19},
};

}  // namespace

bool FantasyPanel::init() {
    Add(Picture("BigBkg/bkgFantasy.png")).Centered().Z(1);
    Add(Picture("SmallImg/GongyongBar.png")).CornerAt(0, 54).Z(2);
    Add(Picture("SmallImg/bkgPaiXing.png")).CornerAt(775, 520).Z(8);
    score_ = Add(BoxedText("0", 20, {50, 50}, HAlign::Center)).CornerAt(776, 525).Z(10);
    Add(Picture("SmallImg/bkgAntiWord.png")).CornerAt(6, 177).Z(10);
    Add(BoxedText("在成牌情况下，头道摆出三条或底道摆出四条以及更大牌型时，下局将继续梦幻大陆哦!", 14, {280, 50}))
        .CornerAt(16, 180)
        .Z(50);
    board_ = Add(engine::create<FantasyBoard>(arrangement_)).Z(100);
    // On the board, so that it lies between the empty places and the cards.
    title_ = AddTo(board_, Picture("ImgIcon/biaoTi_Fantasy.png")).At(570, 378).Z(20);

    AddRowButtons();
    AddHandButtons();
    AddMadeHandButtons();
    // Uses the board, the title, the score and the buttons made above, whose pointers are null
    // until then, so it has to come last.
    RefItems();
    return true;
}

void FantasyPanel::AddRowButtons() {
    const auto add = [this](std::string_view label, float x, float y, int z) {
        return Add(Button({50, 50}, "BtnImg/btn_friendChat02.png")).At(x, y).Z(z).Caption(label, 20).Grows();
    };
    for (const RowButton& button : kRowButtons) {
        // The click handlers run long after this loop has ended, so they capture a copy of the
        // row.
        const RowId row = button.row;
        add(button.label, 777, button.y, 10).OnClick([this, row] { OnClickRow(row); });
        undo_[RowIndex(row)] = add("撤 销", 312, button.y, 20).OnClick([this, row] { OnClickCancle(row); });
    }
}

void FantasyPanel::AddHandButtons() {
    const auto add = [this] { return Add(Button("BtnImg/btnFantasy01.png")).Z(10).Grows(); };
    by_suit_ = add().At(width() / 2, 180, anchor::kBottom).OnClick({this, &FantasyPanel::OnClickGrp});
    by_suit_->AddImgLabel("BtnImg/btnFantasyImg02.png");
    // Lies exactly on by_suit_. RefItems shows one of the two at a time, the one that offers the
    // other order.
    by_number_ = add().At(by_suit_->position()).OnClick({this, &FantasyPanel::OnClickNum});
    by_number_->AddImgLabel("BtnImg/btnFantasyImg01.png");
    add().At(842, 180).Caption("自动摆牌").OnClick({this, &FantasyPanel::QuickPickCrd});
    confirm_ =
        Add(Button({101, 43}, "BtnImg/Fantasy_cellButtonBeijing02.png", {}, "BtnImg/Fantasy_cellButtonBeijing03.png"))
            .At(1026, 180)
            .Z(10)
            .Grows()
            .Caption("确 认")
            .OnClick({this, &FantasyPanel::OnClickfinish});
}

void FantasyPanel::AddMadeHandButtons() {
    float x = 13;
    for (const MadeHandButton& button : kMadeHandButtons) {
        Add(Button({100, 40}, "BtnImg/Fantasy_cellButtonBeijing01.png", "BtnImg/Fantasy_cellButtonBeijing02.png",
                   "BtnImg/Fantasy_cellButtonBeijing03.png"))
            .At(x, 9)
            .Z(10)
            .Tag(button.Tag())
            .OnClick({this, &FantasyPanel::OnClickAuto});
        // The buttons are 100 wide, which leaves 12 between them. The tenth stands at 13 + 9 * 112
        // = 1021.
        x += 112;
    }
}

void FantasyPanel::RefItems() {
    board_->Refresh();
    ShowAntiTxt(arrangement_.GetCurPick() == 0);
    by_suit_->setVisible(arrangement_.CurrentOrder() == FantasyHand::Order::ByNumber);
    by_number_->setVisible(!by_suit_->isVisible());
    for (const RowId row : kPlacedRows) undo_[RowIndex(row)]->setVisible(ShowCancleBtn(row));
    EnablePokerBTN();
    RefScoreTxt();
}

void FantasyPanel::EnablePokerBTN() {
    for (const MadeHandButton& made : kMadeHandButtons) {
        auto* button = child<CZunButton>(made.Tag());
        const bool possible = arrangement_.HasPoker(made.poker);
        SetUsable(button, made.label, possible, color::kOutline, made.fontSize);
        // Marks the hand that is being suggested, so a new suggestion also takes the mark off the
        // previous button.
        button->ChangeSelect(made.poker == arrangement_.Suggested());
    }
}

std::optional<int> FantasyPanel::GetCurScore() const {
    // Rating the hands writes to the rows, so it is done on a copy and the arrangement stays as it
    // is.
    Rows rows = arrangement_.CopyToTempPick();
    for (CZnPickCrd& row : rows) row.makePokerScore();
    // Rows are tested for a foul only once all places are filled. Until then the royalties of the
    // cards placed so far are shown, whatever the order of the rows.
    if (arrangement_.IsComplete() && IsFoul(rows)) return std::nullopt;
    return RoyaltyTotal(rows);
}

void FantasyPanel::RefScoreTxt() {
    const std::optional<int> score = GetCurScore();
    // A foul has no number and shows a word instead, which keeps it apart from a true score of 0.
    score_->SetTextValueW(score ? GavoToString(*score) : "倒配");
}

void FantasyPanel::Sort(FantasyHand::Order order) {
    arrangement_.Sort(order);
    RefItems();
}

void FantasyPanel::OnClickAuto(CZunButton* button) {
    arrangement_.Suggest(CCrdPoker{button->tag() - kMadeHandTags});
    RefItems();
}

void FantasyPanel::OnClickRow(RowId row) {
    if (!confirm_->IsEnable()) return;
    // Too large a selection is refused before anything changes: four cards for the top row bring
    // the tip, and stay selected.
    if (arrangement_.Selection().size() > RowSize(row)) {
        return NtfShowTipsW(row == RowId::Top ? "最多可选择{0xFF0000三张牌}" : "最多可选择{0xFF0000五张牌}");
    }
    // The rows must change before they are submitted, and the redraw comes last so that it shows
    // the final state.
    arrangement_.AddPick(row);
    SubmitTempPick();
    if (row != RowId::Top) arrangement_.UpTreeLargeCrd();
    RefItems();
}

void FantasyPanel::OnClickCancle(RowId row) {
    if (!confirm_->IsEnable()) return;
    arrangement_.ClearPick(row);
    SubmitTempPick();
    RefItems();
}

void FantasyPanel::QuickPickCrd() {
    if (arrangement_.FillWithHighest()) {
        // The server plays the last reported rows when the time runs out, so these must reach it and the seat.
        SubmitTempPick();
        AddPickedCrdToTable();
    }
    RefItems();
}

void FantasyPanel::OnTouchCrdNdEnd() {
    const FantasyBoard::Drop drop = board_->Release();
    // Only a move has changed the rows, so a tap that merely selects a card, or any other release,
    // is not reported.
    if (drop == FantasyBoard::Drop::Moved) SubmitTempPick();
    if (drop != FantasyBoard::Drop::Selected) arrangement_.UpTreeLargeCrd();
    RefItems();
}

void FantasyPanel::ReleaseGroup() {
    // Only the made-hand buttons are redrawn here, since their marks follow the suggestion that
    // has just been dropped.
    arrangement_.normal_make();
    EnablePokerBTN();
}

bool FantasyPanel::Finish() {
    // Happens even if the arrangement turns out to be incomplete, so a refused confirmation ends
    // the current suggestion too.
    ReleaseGroup();
    if (!arrangement_.IsComplete()) {
        NtfShowTipsW("请布置{0xFF0000十三张牌}");
        return false;
    }
    // From here on OnClickRow and OnClickCancle return at once. Nothing in this class enables the
    // button again.
    confirm_->SetEnable(false);
    board_->Lock();
    return true;
}
