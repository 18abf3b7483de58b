// The end of a round: each seat's effects, then the row scores, then the totals, and last the chips.

#include "GavoUtil/Clock.h"
#include "model/table/Table.h"
#include "screens/Screen.h"
#include "screens/table/panels/CardCounter.h"
#include "screens/table/screen/TableScreen.h"
#include "screens/table/seat/Seat.h"
#include "screens/table/seat/SeatLayout.h"

namespace {

// Counted from the moment the row scores start, not from when they end, so a longer row animation
// in the seats needs a longer wait here.
constexpr float kRowScoreSeconds = 2;
constexpr float kGroupSeconds = 1.5f;
// The faintest chip has opacity 50 and each further one 30 more, so seven reach 230. An eighth
// would come to 260, which no longer fits the uint8_t in FlyChips.
constexpr int kChipsPerFlight = 7;
/// The second and third flight of three put their amounts this much lower and higher, clear of the first.
constexpr float kLabelStep = 30;

Point ToPoint(CZunOverJn::ScreenPoint point) {
    return {point.x, point.y};
}

}  // namespace

// Starts the round's end from empty lists, so no record or pair of an earlier round is counted
// again. The offer to buy in again is only remembered here; EnableflyJeton looks at it once the
// chips are sent off.
void CZunLyrTable::RecvRoundOver(int32_t rebuyCost, int32_t rebuyCount) {
    settlement_.clear();
    score_groups_.clear();
    round_over_time_ = GetCurTM();
    rebuy_offered_ = rebuyCost > 0 && rebuyCount > 0;
    EndPlacing();
    for (CZunLyrSeat* seat : seats_) seat->ShowRoundOver();
    // Sorting has to come before comparing: the groups hold indices into settlement_, and a later
    // change of order would make them point at other seats' records.
    GavoOrderByDeal(settlement_);
    GavoCompareWith(settlement_, score_groups_);

    TryflashSwitch();
    counter_->AutoMoveOut(false);
    ShowRebuyBtn(IsCanRebuy());
}

// The points are copied into the record, so the chip flights later work from the records alone.
// The reference from emplace_back holds only until the next record is added.
void CZunLyrTable::AddfinishAnimaJn(CZnSeatId seat, const CZunJoin& join) {
    const SeatLayout& layout = LayoutOf(seat);
    CZunOverJn& record = settlement_.emplace_back();
    record.InitOverJn(seat, join);
    record.chipPoint = {layout.chipPoint.x, layout.chipPoint.y};
    record.labelPoint = {layout.labelPoint.x, layout.labelPoint.y};
}

void CZunLyrTable::TryEnableScoreAima() {
    // Nothing happens until the last seat has finished its effects, so a call made while another
    // seat is still busy simply returns.
    if (!std::ranges::all_of(seats_, &CZunLyrSeat::IsAnimaOver)) return;
    for (const CZunOverJn& record : settlement_) AddSeatScoreAnima(record);
    scheduleOnce(&CZunLyrTable::UpdateRealScore, kRowScoreSeconds);
}

void CZunLyrTable::AddSeatScoreAnima(const CZunOverJn& record) {
    if (CZunLyrSeat* seat = GetSeatLyrBy(record.accountId)) seat->AddScoreAnima(record);
}

// Plays one pair and schedules itself for the next. With three groups they start at 0, 1.5 and 3
// seconds, and the call at 4.5 finds the list empty and ends the chain.
void CZunLyrTable::UpdateScoreAnima() {
    if (score_groups_.empty()) return;
    AddJnGrpScoreAnima(score_groups_.front());
    score_groups_.erase(score_groups_.begin());
    scheduleOnce(&CZunLyrTable::UpdateScoreAnima, kGroupSeconds);
}

void CZunLyrTable::AddJnGrpScoreAnima(const CZnOverJnGrp& group) {
    // Each side of the pair gets the score from its own point of view, and the time passed for
    // hiding equals the gap before the next pair.
    const auto show = [this](const CZunOverJn& record, const CZunOverJn& other) {
        GetSeatLyr(record.seat)->ShowCurScore(record.compare_jeton(other));
        GetSeatLyr(record.seat)->HideCurScore(kGroupSeconds);
    };
    show(settlement_.at(group[0]), settlement_.at(group[1]));
    show(settlement_.at(group[1]), settlement_.at(group[0]));
}

void CZunLyrTable::UpdateRealScore() {
    for (CZunLyrSeat* seat : seats_) seat->ShowRealScore();
    EnableflyJeton();
}

// Three records give the pairs 0-1, 1-2 and 2-0, so each pair settles once. Two records give just
// the first pair, and fewer give none.
void CZunLyrTable::EnableflyJeton() {
    if (settlement_.size() >= 2) RunflyJetonAnima(settlement_[0], settlement_[1], 0);
    if (settlement_.size() == 3) {
        RunflyJetonAnima(settlement_[1], settlement_[2], 1);
        RunflyJetonAnima(settlement_[2], settlement_[0], 2);
    }
    if (rebuy_offered_ && !SelfHas(JoinFlag::LeaveAfterRound) && !SelfHas(JoinFlag::AutoBuyIn)) ShowNotEnoughMsg();
}

void CZunLyrTable::RunflyJetonAnima(CZunOverJn& first, CZunOverJn& second, int flight) {
    constexpr std::array kLabelShifts{0.f, -kLabelStep, kLabelStep};
    int64_t amount = 0;
    // The sign of the amount tells who won: with -40 the second record wins, the chips fly from
    // the first to the second, and the label reads +40. A draw makes no sound and no flight.
    if (!GavofinishJeton(amount, &first, &second) || amount == 0) return;
    const CZunOverJn& winner = amount > 0 ? first : second;
    const CZunOverJn& loser = amount > 0 ? second : first;

    if (IsActiveTBL()) NtfPlaySound("Sound/OneMJeton.mp3");
    FlyChips(ToPoint(loser.chipPoint), ToPoint(winner.chipPoint));
    Node* label = Group({150, 50});
    AddTo(label, Digits("+" + std::to_string(std::abs(amount)), DigitStyle::Gain)).Centered();
    // Each flight has its own tag, so the three labels don't replace one another. A label appears
    // after 0.5 seconds, the seats' chips are refreshed at 2, and it goes at 3.
    Replace(kFirstChipAmount + flight, label)
        .At(ToPoint(winner.labelPoint) + Point(0, kLabelShifts.at(static_cast<size_t>(flight))), anchor::kCenter)
        .Z(600)
        .Hidden()
        .Run(act::sequence({act::delay(0.5f), act::show(), act::delay(1.5f),
                            act::call(this, &CZunLyrTable::RefSeatJeton), act::delay(1), act::remove()}));
}

void CZunLyrTable::FlyChips(Point from, Point to) {
    const Action pulse = act::repeat(2, act::sequence({act::scaleTo(0.05f, 0.7f), act::scaleTo(0.05f, 0.5f)}));
    for (int i = 0; i < kChipsPerFlight; ++i) {
        // The first chip has lag 5: it leaves after 0.68 seconds and flies for 0.63. The sixth
        // leaves after 0.03 and flies for 1.13, so the late ones nearly catch up. The seventh has
        // lag -1, whose delay would be -0.1 without the max.
        const auto lag = static_cast<float>(5 - i);
        AddTo(flying_chips_, Picture("SmallImg/bkg_JetonAnima.png"))
            .At(from)
            .Scale(0.5f)
            .Opacity(static_cast<uint8_t>(50 + 30 * i))
            .Run(act::sequence({act::delay(std::max(0.f, 0.13f * lag + 0.03f)), act::moveTo(1.13f - 0.1f * lag, to),
                                pulse, act::delay(0.1f), act::call(this, &CZunLyrTable::RemoveJetonAnima)}));
    }
}

// Runs once for every chip that lands, so the first one already resets the round-over time.
void CZunLyrTable::RemoveJetonAnima(Node* chip) {
    round_over_time_ = 0;
    ClearCardHelp();
    chip->removeFromParent();
}

void CZunLyrTable::RemoveAllFlyJeton() {
    flying_chips_->removeAllChildren();
}

void CZunLyrTable::RefSeatJeton() {
    for (CZunLyrSeat* seat : seats_) {
        if (const CZunJoin* join = seat->GetMyJoin()) seat->RefJetn(join->chips);
    }
    RequestRanking();
}

// Clears the round even in the middle of its animations. An UpdateScoreAnima still scheduled then
// finds no groups and stops, and as the groups index settlement_, the two lists are emptied
// together.
void CZunLyrTable::RemoveForTableRef(bool openCounter) {
    RemoveAllFlyJeton();
    for (int flight = 0; flight < kSeatCount; ++flight) removeChildByTag(kFirstChipAmount + flight);
    score_groups_.clear();
    settlement_.clear();
    if (CZunTable* table = GetTable()) table->GenJoinSeatID();
    for (CZunLyrSeat* seat : seats_) {
        seat->ClearforRef();
        if (const CZunJoin* join = seat->GetMyJoin()) seat->RefJetn(join->chips);
    }
    if (openCounter && !SelfHas(JoinFlag::ResultKnown)) counter_->AutoMoveIn();
}
