/*
 * Shows which cards are still unseen by laying a bright mark for each of them over a second
 * picture at the same place, and hiding the mark once the card turns up. The marks' visibility is
 * the sole record: Remaining counts it, FullNum draws the counts, and Judge rebuilds everything
 * from the table's rows, discards and hands. The drawer slides between x 0 (open) and x 321
 * (folded). Automatic calls and the player's own presses share open_, closed_by_player_ and
 * may_open_, which decide whether the next one may move it.
 */
#include "screens/table/panels/CardCounter.h"

#include "model/table/Table.h"
#include "screens/Screen.h"
#include "screens/table/screen/TableScreen.h"

/// The bright number of one card. It is lit while the card has not been seen.
class CZnUsedCrd final : public Node {
public:
    static CZnUsedCrd* create(std::string_view file) {
        auto* mark = engine::create<CZnUsedCrd>();
        AddTo(mark, Picture(file));
        return mark;
    }
    void HeightLight(bool lit) { setVisible(lit); }
};

namespace {

constexpr Size kSize{356, 175};
constexpr float kTabWidth = 35;
constexpr float kSlideSeconds = 0.2f;
constexpr CCrdNum kLowestRank = 2;
/// From the top row down.
constexpr CCrdGrp kSuits[] = {CCrdGrp::Spade, CCrdGrp::Heart, CCrdGrp::Club, CCrdGrp::Diamond};

// Needs the suits numbered 1 to 4, because the result also indexes the four entries of counts_
// through at(), which throws for anything else.
int RowOf(CCrdGrp suit) {
    return static_cast<int>(suit) - 1;
}

// The ace stands leftmost at x 49 and the 2, twelve steps of 24 on, at x 337. The rows go down
// from y 145 by 39 each, so the last is at y 28.
Point PlaceOf(const CZnCard& card) {
    return {49 + 24 * (kAce - card.rank), kSize.height - 30 - 39 * RowOf(card.suit)};
}

// The rank stays below 100, so no two cards share a tag: suit 2 with rank 14 gives 214.
int TagOf(const CZnCard& card) {
    return 100 * static_cast<int>(card.suit) + card.rank;
}

}  // namespace

bool CZunLyrRightCard::init() {
    setSize(kSize);
    SetBlocked(false);
    drawer_ = Add(CZunLayer::create(kSize)).At(kSize.width - kTabWidth, 0);
    drawer_->SetBlocked(false);
    drawer_->Add(Picture("SmallImg/bkg_jipaiqi.png")).CornerAt(0, 0).Z(1);
    drawer_->Add(Button(Size(40, 180))).Z(20).OnClick({this, &CZunLyrRightCard::OnClickExpand});
    NtfRunFadeOutIn(drawer_->Add(Picture("SmallImg/bkg_jipaiqi01.png")).CornerAt(5, 0).Z(40), 0.5f);
    // Both sets of pictures share their places and depth 100, so only the order of these two calls
    // tells them apart. FullNum needs the marks and the holders that initContent makes.
    FillGreyNum();
    initContent();
    FullNum();
    // While the own player rests this returns at once and the drawer stays folded; the counts in
    // its tab are then those FullNum has just drawn.
    MoveOut();
    return true;
}

void CZunLyrRightCard::FillGreyNum() {
    for (const CCrdGrp suit : kSuits) {
        for (CCrdNum rank = kLowestRank; rank <= kAce; ++rank) {
            drawer_->Add(Picture(Format("Cards/bkg_jipaiqi_number_0%d.png", rank))).At(PlaceOf({suit, rank})).Z(100);
        }
    }
}

void CZunLyrRightCard::initContent() {
    for (const CCrdGrp suit : kSuits) {
        const auto row = static_cast<float>(RowOf(suit));
        counts_.at(RowOf(suit)) = drawer_->Add(Group({22, 15})).At(26, 140 - 40 * row, anchor::kCenter).Z(40);
        for (CCrdNum rank = kLowestRank; rank <= kAce; ++rank) {
            const CZnCard card{suit, rank};
            drawer_->Add(CZnUsedCrd::create(Format("Cards/bkg_jipaiqi_number%d.png", rank)))
                .At(PlaceOf(card))
                .Z(100)
                .Tag(TagOf(card));
        }
    }
}

// The range check comes before the lookup, so a value that is no card gives null. IsLit then
// answers false and lightNode does nothing.
CZnUsedCrd* CZunLyrRightCard::MarkOf(const CZnCard& card) const {
    const bool real =
        card.suit >= CCrdGrp::Spade && card.suit <= CCrdGrp::Diamond && card.rank >= kLowestRank && card.rank <= kAce;
    return real ? drawer_->child<CZnUsedCrd>(TagOf(card)) : nullptr;
}

bool CZunLyrRightCard::IsLit(const CZnCard& card) const {
    const Node* mark = MarkOf(card);
    return mark && mark->isVisible();
}

int CZunLyrRightCard::Remaining(CCrdGrp suit) const {
    int count = 0;
    for (CCrdNum rank = kLowestRank; rank <= kAce; ++rank) count += IsLit({suit, rank}) ? 1 : 0;
    return count;
}

// Puts the card's mark out. Doing so twice changes nothing, so a card met in two places is still
// counted once.
void CZunLyrRightCard::lightNode(const CZnCard& card) {
    if (CZnUsedCrd* mark = MarkOf(card)) mark->HeightLight(false);
}

void CZunLyrRightCard::FullNum() {
    for (const CCrdGrp suit : kSuits) {
        Node* holder = counts_.at(RowOf(suit));
        // Without this the new number would be drawn over the old one.
        holder->removeAllChildren();
        Node* digits = Group();
        AddNumImg2(digits, DigitStyle::CardCounter, GavoToString(Remaining(suit)));
        AddTo(holder, digits).At(holder->width() / 2 + 2, 2, anchor::kBottom).Z(60);
    }
}

void CZunLyrRightCard::ResetRight() {
    for (const CCrdGrp suit : kSuits) {
        // MarkOf can go unchecked here because the loops name real cards only, whose marks
        // initContent has made.
        for (CCrdNum rank = kLowestRank; rank <= kAce; ++rank) MarkOf({suit, rank})->HeightLight(true);
    }
    FullNum();
}

void CZunLyrRightCard::Judge() {
    // Starting from a full deck brings back the cards of the last hand. Without a table every suit
    // stays at 13; with two spades in the rows and one among the discards, the spades end at 10.
    ResetRight();
    const CZunTable* table = table_.GetTable();
    if (!table) return;
    for (const CZunJoin* join : table->Seated()) {
        for (const CZnPickCrd& row : join->rows) {
            for (const CZnPickH& slot : row.slots) lightNode(slot.GetCard());
        }
        for (const CZnCard& card : join->discards) lightNode(card);
        for (const CZnPickH& slot : join->hand) lightNode(slot.GetCard());
    }
    // ResetRight has already drawn full counts, so they have to be drawn again now that marks are
    // out.
    FullNum();
}

bool CZunLyrRightCard::IsResting() const {
    const CZunJoin* own = table_.GetJoinSelf();
    return own && own->GetMyState() == SeatWait::Resting;
}

void CZunLyrRightCard::MoveOut() {
    if (IsResting()) return;
    Judge();
    open_ = true;
    // A fold that is still waiting or sliding would otherwise pull the drawer back.
    drawer_->stopAllActions();
    drawer_->runAction(act::moveTo(opening_seconds_, {}));
}

void CZunLyrRightCard::MoveIn() {
    open_ = false;
    drawer_->stopAllActions();
    drawer_->runAction(act::sequence({act::delay(0.1f), act::moveTo(kSlideSeconds, {kSize.width - kTabWidth, 0})}));
}

// A counter the player folded stays folded over new deals, until a press of the tab opens it and
// clears closed_by_player_.
void CZunLyrRightCard::AutoMoveIn() {
    if (open_ || closed_by_player_) return;
    MoveOut();
    may_open_ = true;
}

// Leaves closed_by_player_ alone, so the next AutoMoveIn may open the counter again.
void CZunLyrRightCard::AutoMoveOut(bool mayOpen) {
    if (!open_) return;
    MoveIn();
    may_open_ = mayOpen;
}

void CZunLyrRightCard::OnClickExpand() {
    opening_seconds_ = kSlideSeconds;
    table_.CloseSomeLyr();
    // A press during a rest is not kept for later: the tab stays idle until the counter opens by itself.
    if (IsResting()) may_open_ = false;
    if (!may_open_) return;
    // Has to be read before the slide flips open_: pressing the tab of an open counter stores
    // true, that of a folded one false.
    closed_by_player_ = open_;
    open_ ? MoveIn() : MoveOut();
}

bool CZunLyrRightCard::touchBegan(const Touch& touch) {
    // The layer keeps its full width of 356 when folded. Asking the drawer leaves touches on the
    // empty part to whatever lies below.
    return IsTouchOn(drawer_, touch) && CZunClip::touchBegan(touch);
}
