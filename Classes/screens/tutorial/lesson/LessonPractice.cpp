// The lesson's five deals, in which the player can only make the moves that the pointing hand shows.

#include "screens/Screen.h"
#include "screens/tutorial/FixedCards.h"
#include "screens/tutorial/GuideBox.h"
#include "screens/tutorial/lesson/Lesson.h"
#include "screens/tutorial/lesson/LessonSeat.h"
#include "screens/tutorial/lesson/Script.h"

namespace {

using lesson::kDeals;

constexpr float kPauseSeconds = 0.5f;
constexpr RowId kPlacedRows[] = {RowId::Top, RowId::Middle, RowId::Bottom};

}  // namespace

void CGavoHelpTable::BeginPractice() {
    // Dealt and dragged cards pass over the tutor's box.
    ReOrderRightSeat(1000);
    own_seat_->setZ(1000);
    discard_area_->setZ(1001);
    confirm_button_ = Add(Button("BtnImg/btn_playcard_sure.png")).At(765, 13).Z(1000).Grows().Hidden();
    Describe(confirm_button_).Caption("确 定").OnClick({this, &CGavoHelpTable::ConfirmDeal});
    guide_->setPosition(8, 398);
    SayNext();

    // The replay button runs init() on this same object, so the last run's values are still here.
    // Without the reset deal_ would stand at 5, past the last deal, and RunDeal's at() would
    // throw.
    deal_ = 0;
    discards_.clear();
    RunDeal();
}

void CGavoHelpTable::ReOrderRightSeat(int z) {
    opponent_seat_->setZ(z);
    opponent_name_->setZ(z + 1);
}

void CGavoHelpTable::RunDeal() {
    const lesson::Deal& deal = kDeals.at(deal_);
    const std::vector<CZnCard> cards = FixedCards(deal.cards);
    const int count = static_cast<int>(cards.size());
    const auto showOwnCards = [this, cards] {
        own_seat_->ShowHelpHandBtm(cards);
        own_seat_->LockAll();
    };
    opponent_seat_->RunDealRightAnima(count);
    // The waits add up. The first deal has the paces 1, 0.5, 2 and 1, so the own backs fly at 1 s,
    // the faces show at 1.5 s, the opponent's cards at 3.5 s, and the guidance starts at 4.5 s.
    runAction(act::sequence({
        act::delay(deal.pace.ownBacks),
        act::call([this, count] { own_seat_->RunDealDownAnima(count); }),
        act::delay(deal.pace.ownCards),
        act::call(showOwnCards),
        act::delay(deal.pace.opponentCards),
        act::call(this, &CGavoHelpTable::ShowOpponentCards),
        act::delay(deal.pace.guidance),
        act::call(this, &CGavoHelpTable::BeginGuidance),
    }));
}

void CGavoHelpTable::ShowOpponentCards() {
    opponent_seat_->RemoveTempDealCrd();
    for (RowId row : kPlacedRows) {
        // New cards go behind those laid before: in the second deal the bottom row already holds
        // Ts Th Tc, so filled is 3 and Td Qd take slots 3 and 4.
        const int filled = opponent_seat_->GetPokerNd(row).GetRealCrdCount();
        opponent_seat_->Lay(row, filled, FixedCards(kDeals[deal_].opponent[RowIndex(row)]));
    }
}

void CGavoHelpTable::BeginGuidance() {
    if (!kDeals[deal_].announced) SayNext();
    placement_ = 0;
    GuidePlacement();
}

void CGavoHelpTable::GuidePlacement() {
    const lesson::Slot source = kDeals[deal_].source;
    const lesson::Slot target = kDeals[deal_].targets.at(placement_);
    // EnableSomeCrd sets the flags of a whole row, so source and target must lie in different
    // rows, or the second call would lock the source again.
    own_seat_->EnableSomeCrd(source.row, source.index, true);
    own_seat_->EnableSomeCrd(target.row, target.index, true);

    const lesson::Deal& deal = kDeals[deal_];
    const Point from = deal.cue.hand;
    const Point to = deal.pointTo.at(placement_);
    Replace(kHighlight, Animation("shanshuokuang-donghua")).At(deal.cue.highlight).Z(1011);
    Replace(kPointingHand, Picture("NewTeach/imgHand.png"))
        .At(from)
        .Z(1012)
        .Run(act::forever({act::moveTo(1, to), act::delay(0.3f), act::moveTo(0.01f, from)}));
    schedule(&CGavoHelpTable::WatchPlacement);
}

void CGavoHelpTable::ShowCrdFrm(bool show) {
    if (Node* highlight = child(kHighlight)) highlight->setVisible(show);
}

void CGavoHelpTable::ScaleCrdFream(float seconds, float scale) {
    Node* highlight = child(kHighlight);
    if (highlight && highlight->isVisible()) highlight->runAction(act::scaleTo(seconds, scale));
}

void CGavoHelpTable::HandDisvsb() {
    removeChildByTag(kPointingHand);
}

void CGavoHelpTable::WatchPlacement() {
    const auto& targets = kDeals[deal_].targets;
    // The target row has one open slot, and that is still empty, so the count of cards that may be
    // picked up is 0 until the player's card lands there and makes it 1.
    if (own_seat_->GetPokerNum(targets[placement_].row) != 1) return;
    // Locks the card just laid as well. In the second deal the targets are Bottom 3 and then
    // Middle 2, so GuidePlacement would not touch the bottom row again.
    own_seat_->LockAll();
    if (++placement_ < targets.size()) return GuidePlacement();
    unschedule(&CGavoHelpTable::WatchPlacement);
    after(kPauseSeconds, {this, &CGavoHelpTable::OfferConfirmation});
}

void CGavoHelpTable::OfferConfirmation() {
    confirm_button_->setVisible(true);
    Node* cue = Replace(kConfirmCue, Group()).Z(1011);
    AddTo(cue, Picture("NewTeach/imgSureFrame.png")).CornerAt(752, 1);
    AddTo(cue, Animation("shou-donghua")).At(884, 30);
}

void CGavoHelpTable::ConfirmDeal() {
    confirm_button_->setVisible(false);
    removeChildByTag(kConfirmCue);

    CZunNdPoker& hand = own_seat_->GetPokerNd(kHandRow);
    // The first deal puts all five cards in the bottom row, so the hand is empty and nothing is
    // discarded. In the later deals two of three cards have left, and the third has moved up to
    // slot 0.
    if (const CZnCard left = hand.GetCardNd(0)->Card(); left.IsValid()) {
        // The card left in the hand flies from above the hand to the next place of the discard area.
        const auto place = static_cast<float>(discards_.size());
        // The number of discards so far gives both place and tag, so the card is added to the list
        // only afterwards. Four discards land at x 910, 965, 1020 and 1075 with tags 23 to 26; a
        // fifth would take 27, the pointing hand's tag.
        Add(Picture(left.GetImg2()))
            .CornerAt(423, 336)
            .Stretch({52, 73})
            .Z(1010)
            .Tag(kFirstDiscard + static_cast<int>(discards_.size()))
            .Run(act::moveTo(0.3f, Point(910 + 55 * place, 7)));
        discards_.push_back(left);
        discard_words_->setVisible(false);
    }
    hand.setVisible(false);
    for (RowId row : kPlacedRows) own_seat_->Lay(row, 0, FixedCards(kDeals[deal_].sorted[RowIndex(row)]));

    guide_->setVisible(false);
    // Returns before deal_ is used as an index again: after the fifth deal it is 5, one past the
    // end.
    if (++deal_ == kDeals.size()) return after(kPauseSeconds, {this, &CGavoHelpTable::AddRoundOver});
    if (kDeals[deal_].announced) SayNext();
    after(kPauseSeconds, {this, &CGavoHelpTable::RunDeal});
}
