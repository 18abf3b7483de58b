// What only a tournament's table has: the own place, the rising ante and the break.

#include "GavoUtil/Clock.h"
#include "config/Lookups.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/client/AccountSenders.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/table/screen/TableScreen.h"
#include "screens/table/seat/Seat.h"
#include "screens/table/tournament/TimeLeft.h"
#include "screens/table/tournament/detail/TournamentDetail.h"

// The own place

void CZunLyrTable::RefTableBaseInf() {
    match_detail_->setVisible(GetTable() && GetTable()->IsChamp());
}

// Does nothing away from a tournament, so RefSeatJeton can call it after any round. RecvMyRankNum
// later reads the place from the store.
void CZunLyrTable::RequestRanking() const {
    const CZunTable* table = GetTable();
    if (table && table->IsChamp()) CZnCSReqChmpDT::PostToSever(table->kindId, ChampData::Ranking);
}

void CZunLyrTable::RecvMyRankNum() {
    const CZunTable* table = GetTable();
    if (!table || !table->IsChamp()) return;
    const int32_t rank = g_pDTMng->GetRankNum(table->kindId, GetMasterID()).rank;
    place_text_->SetTextValueW(rank > 0 ? Format("第%d名", rank) : "--");
}

void CZunLyrTable::OnClickMatchDetail() {
    // Blocks the table for 0.3 seconds, so a quick second tap doesn't open the detail twice.
    LockBTN();
    const CZunTable* table = GetTable();
    if (!table) return;
    CZnCSReqDT::PostToSever(DataSet::ChampDetails);
    CZunGameInfojb::create()->InitChampInfor(true, GetChampInI(table->kindId));
    g_GmAnaly->NtfOnEvent("MatchDetail");
}

void CZunLyrTable::RefTableAnte(int32_t ante) {
    ShowTableTipsA("底注提升到{0xFF0000%d}", ante);
    ante_text_->SetTextValueW(Format("底注：%d", ante));
    // The hop goes up 15 and back down 15, both relative, so the text ends where it began. A hop
    // still running is left to finish, while the new ante is already written.
    if (ante_text_->hasActions()) return;
    ante_text_->runAction(
        act::sequence({act::jumpBy(0.3f, {0, 15}, 8, 2), act::delay(0.2f), act::moveBy(0.01f, {0, -15})}));
}

// The break

void CZunLyrTable::RecvReqChampInf() {
    // The detail is asked for once; later calls, and the look half a second after asking, use what the store has.
    const CZunTable* table = GetTable();
    // The flag is set only when the request really goes out, so a call that comes before the
    // tournament's info is known leaves the next one free to ask.
    if (!champ_info_requested_ && table && table->IsChamp() && GetChampInI(table->kindId)) {
        CZnCSReqChmpDT::PostToSever(table->kindId, ChampData::Detail);
        champ_info_requested_ = true;
        return NtfRefAfter(0.5f);
    }
    ShowMidRestTimer();
}

// One resting player is enough; seats without a player are skipped.
bool CZunLyrTable::IsTableRest() const {
    return std::ranges::any_of(seats_, [](const CZunLyrSeat* seat) {
        const CZunJoin* join = seat->GetMyJoin();
        return join && join->GetMyState() == SeatWait::Resting;
    });
}

void CZunLyrTable::ShowMidRestTimer() {
    const CZnChmpInf* detail = IsTableRest() ? GetTable()->GetChmpDetail() : nullptr;
    if (!detail) return;
    break_end_ = 0;
    // A break that is over, or has no seconds left, also takes down a countdown that is still
    // showing.
    if (detail->state != ChampState::AtBreak || detail->secondsToBreak <= 0) return CloseMidRestTimer();
    AddMidRestWord();
    // The remaining seconds become a fixed end, so the display follows the clock and not its own
    // ticks: 90 seconds at clock 1000 end at 1090, and at 1030 the text shows 60.
    break_end_ = GetCurTM() + detail->secondsToBreak;
    schedule(&CZunLyrTable::EnableRestTimePicker, 0.5f);
}

void CZunLyrTable::AddMidRestWord() {
    Sprite* word = Replace(kBreakWord, Picture("ImgTxt/text_rest.png")).At(width() / 2, 452).Z(10);
    AddTo(word, NtfAddMaskLight2("SmallImg/img_Mask_rest.png", "SmallImg/img_rest_light.png", 0, 1.2f))
        .At(word->size().center())
        .Z(15);
}

// Runs twice a second and puts a new text in place of the old one under the same tag. At zero it
// stops its own schedule through CloseMidRestTimer.
void CZunLyrTable::EnableRestTimePicker() {
    const auto left = static_cast<int>(break_end_ - GetCurTM());
    if (left <= 0) return CloseMidRestTimer();
    Replace(kBreakTime, OutlinedText("剩余时间：" + DetailTM2Str(left), 24)).CenterAt(width() / 2, 507).Z(100);
}

void CZunLyrTable::CloseMidRestTimer() {
    unschedule(&CZunLyrTable::EnableRestTimePicker);
    removeChildByTag(kBreakTime);
    removeChildByTag(kBreakWord);
}
