// A seat at the end of a round: the foul, the outcome, the discards and the scores.

#include "model/table/Join.h"
#include "screens/Screen.h"
#include "screens/table/seat/FantasyEffects.h"
#include "screens/table/seat/PickTimer.h"
#include "screens/table/seat/ResultOverlay.h"
#include "screens/table/seat/Seat.h"
#include "screens/table/seat/SeatLayout.h"
#include "screens/table/seat/SeatOwner.h"

namespace {

// Returned by ShowBustEff as the time the next step waits. It is shorter than the foul word's own
// run of 0.2 + 0.2 + 1 + 1.5 + 0.2 = 3.1 seconds, so the word is still fading when that step
// begins.
constexpr float kFoulSeconds = 1.5f;
constexpr float kFantasyGlowSeconds = 2.7f;
constexpr float kSecondsBetweenRows = 0.5f;
constexpr size_t kMostDiscardsShown = 4;

}  // namespace

// Turns marks on and none off: a verdict that is neither a foul nor a fantasy leaves the seat as
// it is. Taking the marks away is left to ClearScore and ClearLastHand.
void CZunLyrSeat::ShowBustAnti(const CZunJoin& join) {
    const HandVerdict verdict = join.PokerTestAfterPickOver();
    if (verdict == HandVerdict::Foul) ShowBustEff();
    if (verdict == HandVerdict::EntersFantasy || verdict == HandVerdict::StaysInFantasy) ShowAnitEff(true);
}

// The foul picture doubles as the record that the foul has been shown. While it stands, another
// call replays nothing but returns the same wait, so ShowBustAnti during placement and AddRoundEff
// at the end can both call this. ClearScore removes the picture and so arms the effect for the
// next round.
float CZunLyrSeat::ShowBustEff() {
    if (child(kFoulPicture)) return kFoulSeconds;
    const bool own = IsRealSelf();
    if (!child(kFoulWord)) {
        if (own) SoundIfActive("Sound/daopei.mp3");
        const float scale = own ? 0.8f : 0.5f;
        // The word starts one whole unit too large and shrinks into place, from 1.8 to 0.8 on the
        // own seat and from 1.5 to 0.5 elsewhere. It removes itself at the end, while the picture
        // below stays.
        Replace(kFoulWord, Picture("ImgTxt/bkg_dapei_00.png"))
            .At(layout_.foulWord)
            .Scale(scale + 1)
            .Z(600)
            .Run(act::sequence({act::delay(0.2f), act::scaleTo(0.2f, scale), act::delay(1), act::fadeOut(1.5f),
                                act::delay(0.2f), act::remove()}));
    }
    Replace(kFoulPicture, Picture("BigBkg/bkg_daopei_01.png"))
        .At(layout_.foulPicture)
        .Scale(0.1f)
        .Z(500)
        .Run(act::sequence({act::delay(0.3f), own ? act::scaleTo(0.1f, 1) : act::scaleTo(0.2f, 0.8f)}));
    return kFoulSeconds;
}

// Starts the seat's closing effects, which end in AddRoundEff. A seat without a playing join
// counts as done at once and shows nothing, so that it holds up no other.
void CZunLyrSeat::ShowRoundOver() {
    timer_->ClosePickTimer();
    const CZunJoin* join = GetMyJoin();
    round_effects_done_ = !join || !join->IsRealPlay();
    if (round_effects_done_) return;

    // The word would hide the middle row, which everybody now wants to see.
    if (fantasy_mark_->isVisible()) {
        if (fantasy_word_) fantasy_word_->setVisible(false);
        table_.ShowBTNAnti(false);
    }
    fantasy_hand_shown_ = false;
    table_.AddfinishAnimaJn(id_, *join);
    ShowOtherDrop(*join);
    // Only the own player in a fantasy round, with this table in sight, sees the glow first.
    // AddRoundEff then follows 2.7 seconds later instead of at once.
    if (!IsRealSelf() || !join->Has(JoinFlag::Fantasy) || !IsCurActiveTBL()) return AddRoundEff();

    NtfPlaySound("Sound/PlayDream.mp3");
    Replace(kFantasyGlow, EnableAntiAnima()).At(-255, 15).Z(10000);
    after(kFantasyGlowSeconds, {this, &CZunLyrSeat::AddRoundEff});
}

void CZunLyrSeat::AddRoundEff() {
    float seconds = 0;
    // Looked up afresh, because the glow may have put this call 2.7 seconds after ShowRoundOver.
    // If the join has gone, the seat still reports, with no wait.
    if (const CZunJoin* join = GetMyJoin()) {
        if (join->Has(JoinFlag::Fouled)) seconds = ShowBustEff();
        if (IsRealSelf()) seconds = AddWinOrLose(*join, seconds);
        for (CZunNdPoker* row : PlacedRows()) row->HideAllScore(10);
    }
    after(seconds, [this] {
        // Set before the call, so that anything it leads to finds this seat done already.
        round_effects_done_ = true;
        table_.TryEnableScoreAima();
    });
}

// Plays the outcome half a second after a foul effect of `delay` seconds, or at once without one,
// and returns the seconds from now until it ends.
float CZunLyrSeat::AddWinOrLose(const CZunJoin& join, float delay) {
    const float wait = delay > 0 ? delay + 0.5f : 0;
    const RoundOutcome outcome = join.GetResult();
    // The outcome is copied into the delayed call; the join itself is not captured, as it need not
    // outlive the wait.
    after(wait, [this, outcome] {
        if (outcome == RoundOutcome::Won) {
            SoundIfActive("Sound/player_win.mp3");
            Replace(kOutcome, CGavoEffects::create()).At(-219, -65).Z(2000);
        } else if (outcome == RoundOutcome::Lost) {
            SoundIfActive("Sound/Failure.mp3");
            Replace(kOutcome, CGavoEffects::create2()).At(-257, -65).Z(2000);
        } else if (outcome == RoundOutcome::Draw) {
            SoundIfActive("Sound/Draw01.mp3");
            Sprite* word = Picture("ImgTxt/Bkg_Draw.png");
            Replace(kOutcome, word)
                .At(Point(240, 325) + word->size().center())
                .Scale(0.01f)
                .Z(20)
                .Run(
                    act::sequence({act::scaleTo(0.2f, 1), act::delay(1.5f), act::scaleTo(0.3f, 0.01f), act::remove()}));
        }
    });
    // The 2 seconds match the draw word's run of 0.2 + 1.5 + 0.3. An outcome without an effect
    // takes them as well.
    return wait + (outcome == RoundOutcome::Won ? 3.f : 2.f);
}

// Shows at most four discards of somebody else, in a side seat or in the bottom one. The old ones
// go first, so a second call doesn't pile cards up. The own seat returns before that and keeps
// what it has.
void CZunLyrSeat::ShowOtherDrop(const CZunJoin& join) {
    if (IsRealSelf()) return;
    RemoveDrop();
    for (size_t i = 0; i < std::min(join.discards.size(), kMostDiscardsShown); ++i) {
        auto card = AddTo(discards_, Picture(join.discards[i].GetImg()));
        // Our cards are 90 x 122: at 0.6 they would overlap at a pitch of 50, so they are drawn at 44 x 59.
        IsBottom() ? card.At(620 + 65 * i, 20).Stretch({59, 82}) : card.At(50 * i, 5).Stretch({44, 59});
    }
}

// Only the first comparison of the record is shown. The rows follow each other at 0, 0.5 and 1
// second, and the kill score comes on the bottom row at 1.5, since `delay` has moved on once more
// when the loop ends.
void CZunLyrSeat::AddScoreAnima(const CZunOverJn& record) {
    if (record.comparisons.empty()) return;
    const CZnJnCmp& scores = record.comparisons.front();
    float delay = 0;
    for (size_t i = 0; i < kRowCount; ++i, delay += kSecondsBetweenRows) {
        rows_[i]->ShowPokerScore(scores.royaltyScores[i], delay, IsRealSelf() && rows_[i]->rowId == RowId::Bottom);
        rows_[i]->ShowBaseScore(scores.baseScores[i], delay);
    }
    GetPokerNd(RowId::Bottom).ShowKillScore(scores.killScore, delay, IsRealSelf());
}

// `flightDelay` counts from this call and isn't added to the 1.5 seconds that AddScoreAnima
// spreads its scores over, so the caller has to leave room for them. The flight is ordered even
// when the record has no comparisons.
void CZunLyrSeat::RunScoreAnima(const CZunOverJn& record, std::span<const Point, kRowCount> targets,
                                float flightDelay) {
    AddScoreAnima(record);
    for (size_t i = 0; i < kRowCount; ++i) {
        rows_[i]->ScoreflyTo(flightDelay, targets[i], rows_[i]->rowId == RowId::Bottom);
        rows_[i]->RunflyCall(flightDelay);
    }
}

void CZunLyrSeat::ShowRealScore() {
    const CZunJoin* join = GetMyJoin();
    if (!join || !join->IsRealPlay()) return;
    ShowCurScore(join->score);
    HideCurScore(7);
}

void CZunLyrSeat::ShowCurScore(int score) {
    // A hide still pending from HideCurScore would otherwise take the new score away too early.
    round_score_->stopAllActions();
    round_score_->removeAllChildren();
    round_score_->setVisible(table_.HasSettlement());
    // Two digits or more; a score from the server may be the lowest int, which has no absolute value.
    Node* digits = AddTo(round_score_, Group()).At(score >= 10 || score <= -10 ? -3 : 7, 0);
    // Zero counts as a gain and reads "+0".
    AddNumImg2(digits, score >= 0 ? DigitStyle::Gain : DigitStyle::Loss, Format("%+d", score));
}

void CZunLyrSeat::HideCurScore(float delay) {
    round_score_->runAction(act::sequence({act::delay(delay), act::hide()}));
}

// Takes away the foul's word and picture too, which ClearRowScores leaves standing.
void CZunLyrSeat::ClearScore() {
    ClearRowScores();
    removeChildByTag(kFoulPicture);
    removeChildByTag(kFoulWord);
}

// A hand that is still foul keeps its foul picture, so a refresh neither drops it nor makes
// ShowBustEff play again.
void CZunLyrSeat::ClearforRef() {
    const CZunJoin* join = GetMyJoin();
    join && join->PokerTestAfterPickOver() == HandVerdict::Foul ? ClearRowScores() : ClearScore();
}

void CZunLyrSeat::ClearRowScores() {
    for (CZunNdPoker* row : PlacedRows()) row->ClearAllScore();
    round_score_->setVisible(false);
    removeChildByTag(kOutcome);
}

void CZunLyrSeat::ClearScoreEff() {
    for (CZunNdPoker* row : PlacedRows()) row->ClearPokerEff();
}
