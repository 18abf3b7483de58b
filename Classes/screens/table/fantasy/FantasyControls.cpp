// The buttons of the Fantasy Land layer, and what they do to the arrangement.

#include "model/table/Join.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/table/fantasy/FantasyBoard.h"
#include "screens/table/fantasy/FantasyLayer.h"
#include "screens/table/screen/TableScreen.h"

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

    // OnClickAuto subtracts the same base to get the made hand back from the tag, so the two must
    // change together.
    int Tag() const { return CZunLyrAnti::kMadeHandTags + static_cast<int>(poker); }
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

void CZunLyrAnti::AddRowButtons() {
    const auto add = [this](std::string_view label, float x, float y) {
        return Add(Button({50, 50}, "BtnImg/btn_friendChat02.png")).At(x, y).Z(20).Caption(label, 20).Grows();
    };
    for (const RowButton& button : kRowButtons) {
        // The handlers outlive this loop, so they capture the row by value.
        const RowId row = button.row;
        add(button.label, 777, button.y).OnClick([this, row] { OnClickRow(row); });
        undo_[RowIndex(row)] = add("撤 销", 312, button.y).OnClick([this, row] { OnClickCancle(row); });
    }
}

void CZunLyrAnti::AddHandButtons() {
    const auto add = [this] { return Add(Button("BtnImg/btnFantasy01.png")).Z(10).Grows(); };
    // Both sort buttons share one position, and RefItems shows one of them at a time.
    by_suit_ = add().At(width() / 2, 180, anchor::kBottom).OnClick({this, &CZunLyrAnti::OnClickGrp});
    by_suit_->AddImgLabel("BtnImg/btnFantasyImg02.png");
    by_number_ = add().At(by_suit_->position()).OnClick({this, &CZunLyrAnti::OnClickNum});
    by_number_->AddImgLabel("BtnImg/btnFantasyImg01.png");
    add().At(842, 180).Caption("自动摆牌").OnClick({this, &CZunLyrAnti::QuickPickCrd});
    confirm_ =
        Add(Button({101, 43}, "BtnImg/Fantasy_cellButtonBeijing02.png", {}, "BtnImg/Fantasy_cellButtonBeijing03.png"))
            .At(1026, 180)
            .Z(10)
            .Grows()
            .Caption("确 认")
            .OnClick({this, &CZunLyrAnti::OnClickfinish});
}

void CZunLyrAnti::AddMadeHandButtons() {
    // Buttons 100 wide at steps of 112 leave gaps of 12, and the tenth stands at 13 + 9 * 112 =
    // 1021.
    float x = 13;
    for (const MadeHandButton& button : kMadeHandButtons) {
        Add(Button({100, 40}, "BtnImg/Fantasy_cellButtonBeijing01.png", "BtnImg/Fantasy_cellButtonBeijing02.png",
                   "BtnImg/Fantasy_cellButtonBeijing03.png"))
            .At(x, 9)
            .Z(10)
            .Tag(button.Tag())
            .OnClick({this, &CZunLyrAnti::OnClickAuto});
        x += 112;
    }
}

// Brings the cards, buttons and score in line with the arrangement. Handlers that change the
// arrangement call it last, since nothing here watches for changes.
void CZunLyrAnti::RefItems() {
    board_->Refresh();
    title_->setVisible(arrangement_.GetCurPick() == 0);
    // The visible button offers the order not in use: sorting by suit while the hand lies by
    // number, and the reverse.
    by_suit_->setVisible(arrangement_.CurrentOrder() == FantasyHand::Order::ByNumber);
    by_number_->setVisible(!by_suit_->isVisible());
    for (const RowId row : kPlacedRows) undo_[RowIndex(row)]->setVisible(!arrangement_.Row(row).empty());
    EnablePokerBTN();
    RefScoreTxt();
}

// A button is enabled when the cards still in the hand can form its made hand, so placing or
// returning a card can change each of them. With no suggestion running, Suggested is None and no
// button is marked.
void CZunLyrAnti::EnablePokerBTN() {
    for (const MadeHandButton& made : kMadeHandButtons) {
        auto* button = child<CZunButton>(made.Tag());
        const bool possible = arrangement_.HasPoker(made.poker);
        button->SetEnable(possible);
        button->ChangeSelect(made.poker == arrangement_.Suggested());
        button->AddStrokeLabelW(made.label, made.fontSize, 2, possible ? color::kWhite : color::kDisabled,
                                possible ? color::kOutline : color::kDisabledOutline);
    }
}

void CZunLyrAnti::RefScoreTxt() {
    // Scores are made on a copy, which leaves the arrangement itself untouched.
    Rows rows = arrangement_.CopyToTempPick();
    for (CZnPickCrd& row : rows) row.makePokerScore();
    // The foul check waits for all the rows to be full, because the order of half-filled rows is
    // not final. Until then the royalty total is shown.
    score_->SetTextValueW(arrangement_.IsComplete() && IsFoul(rows) ? "倒配" : GavoToString(RoyaltyTotal(rows)));
}

void CZunLyrAnti::Sort(FantasyHand::Order order) {
    arrangement_.Sort(order);
    RefItems();
}

void CZunLyrAnti::OnClickAuto(CZunButton* button) {
    arrangement_.Suggest(CCrdPoker{button->tag() - kMadeHandTags});
    RefItems();
}

void CZunLyrAnti::OnClickRow(RowId row) {
    // A disabled confirm button also stops the row and undo buttons from changing the rows.
    if (!confirm_->IsEnable()) return;
    // The limit is the row's full size, not its free room. With three cards in the middle row,
    // four selected ones pass, and AddPick then replaces the three.
    if (arrangement_.Selection().size() > RowSize(row)) {
        return NtfShowTipsW(row == RowId::Top ? "最多可选择{0xFF0000三张牌}" : "最多可选择{0xFF0000五张牌}");
    }
    arrangement_.AddPick(row);
    // The rows are final at this point. The next step only selects cards for the top row, and a
    // selection is not part of what is submitted.
    SubmitTempPick();
    if (row != RowId::Top) arrangement_.UpTreeLargeCrd();
    RefItems();
}

void CZunLyrAnti::OnClickCancle(RowId row) {
    if (!confirm_->IsEnable()) return;
    arrangement_.ClearPick(row);
    SubmitTempPick();
    RefItems();
}

void CZunLyrAnti::QuickPickCrd() {
    // A complete arrangement is left as it is, and so is a deal too small to fill the rows.
    arrangement_.FillWithHighest();
    RefItems();
}

void CZunLyrAnti::OnClickfinish() {
    const CZunJoin* own = table_.GetJoinSelf();
    if (!own) return ShowRedTip("出错了");
    if (!arrangement_.IsComplete()) return NtfShowTipsW("请布置{0xFF0000十三张牌}");

    CZnPickArg pick{.tableId = own->tableId};
    const int count = CopyPickAryToMsg(pick, *own, arrangement_.CopyToTempPick(), kPlacedCardCount);
    CZnCSPick::PostToSever(pick);
    own->SafeTestSendPikup(count, pick);

    confirm_->SetEnable(false);
    board_->Lock();
    AddPickedCrdToTable();
    table_.ShowBTNSubmit(true);
    table_.ShowBTNAutoPick(false);
    NtfExitScene();
}
