/*
 * Shows another player's placed cards, verdict, remaining time and held cards from a CZunJoin. The
 * places are made once in init, and later calls only refill, show or hide them. The left and right
 * layouts differ in where things stand, not in what they show.
 */
#include "screens/table/fantasy/OpponentPanel.h"

#include <algorithm>

#include "model/player/CardPictures.h"
#include "model/table/Join.h"
#include "screens/Screen.h"
#include "screens/table/cards/CardSlot.h"
#include "screens/table/cards/SmallRows.h"
#include "screens/table/fantasy/FantasyTimer.h"

bool CZunLyrJoinFantasy::init() {
    constexpr float kWarningSeconds = 10;
    setSize(small_rows::kPanelSize);
    for (size_t index = 0; index < kPlacedCardCount; ++index) {
        slots_.push_back(small_rows::AddPlace(this, small_rows::PlaceOf(index, left_layout_)));
    }
    const float middle = left_layout_ ? 176 : 140;
    timer_ = AddTo(this, engine::create<FantasyTimer>(kWarningSeconds)).At(middle, 250).Z(200);
    held_cards_ = AddTo(this, Group()).At(middle, -45).Z(20);
    return true;
}

void CZunLyrJoinFantasy::RefPickCards(const CZunJoin& join) {
    ClearHandCard();
    // Runs on through all rows without starting again, so the order of the rows and their slots
    // must match the order in which init made the places. A card beyond the last place would make
    // at() throw.
    int index = 0;
    for (const CZnPickCrd& row : join.rows) {
        for (const CZnPickH& card : row.slots) {
            CZunCardNd* slot = slots_.at(static_cast<size_t>(index));
            card.isNew ? slot->AddCrdImgOpen(index, card.GetCard()) : slot->AddCrdImg(index, card.GetCard());
            slot->ShowNewImg(card.isNew);
            // Empty slots are filled like the others and then hidden, so a card from an earlier
            // deal does not stay in view.
            slot->setVisible(card.IsValid());
            ++index;
        }
    }
    ShowAntiBustImg(join);
}

void CZunLyrJoinFantasy::ShowAntiBustImg(const CZunJoin& join) {
    const HandVerdict verdict = join.PokerTestAfterPickOver();
    if (verdict == HandVerdict::Foul) {
        // Both pictures use the kVerdict child, so a new verdict takes the place of the old one.
        ReplaceIn(this, kVerdict, Picture("BigBkg/bkg_daopei_01.png"))
            .Centered({left_layout_ ? 17 : -8, 0})
            .Scale(0.8f)
            .Z(100);
    } else if (verdict == HandVerdict::EntersFantasy || verdict == HandVerdict::StaysInFantasy) {
        ReplaceIn(this, kVerdict, Picture("ImgAnim/A_bkg_playDream02.png"))
            .Centered({left_layout_ ? 17 : -17, 0})
            .Z(100);
    }
}

void CZunLyrJoinFantasy::ShowAntiCrdBkg() {
    for (CZunCardNd* slot : slots_) Describe(slot).Visible(true)->ShowBkgImg();
    timer_->EnableTimer(0, 0);
}

void CZunLyrJoinFantasy::EnablePickTimer(const CZunJoin& join) {
    // A player who is not in the hand counts as having 0 seconds, which stops and hides the timer.
    timer_->EnableTimer(join.Has(JoinFlag::InHand) ? join.pickSecondsLeft : 0, join.pickSecondsTotal);
}

void CZunLyrJoinFantasy::ShowJoinCard(const CZunJoin& join) {
    ClearHandCard();
    const int count = std::min(join.GetHandCount(), static_cast<int>(kFullRowSize));
    for (int index = 0; index < count; ++index) {
        // The backs stand 12 degrees apart, evenly about the vertical: five are turned by -24,
        // -12, 0, 12 and 24 degrees, and a single one by 0.
        const float degrees = 12 * static_cast<float>(index) - 6 * static_cast<float>(count - 1);
        AddTo(held_cards_, Picture(GetCrdBkgA())).Anchor(anchor::kBottom).Scale(0.35f).Rotate(degrees);
    }
}
