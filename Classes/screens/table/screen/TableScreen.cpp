/*
 * Ties one table's screen to its model, which is looked up by table id on each use and may be
 * null. InitLyrTable fills the seats after a join, and RecvRefTable brings them up to date after a
 * reconnect while sparing a running settlement and an unsent placement. Between those, single
 * notices change one seat at a time. Seat numbers are generated in the model before the seats are
 * filled, since players are matched to seats by them. Closing ends in the manager's DestroyTable.
 */
#include "screens/table/screen/TableScreen.h"

#include "GavoUtil/Clock.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/lobby/profile/ViewPlayer.h"
#include "screens/table/fantasy/FantasyLayer.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/seat/PickTimer.h"
#include "screens/table/seat/Seat.h"

namespace {

/// A refresh that comes this soon after a round's end leaves the settlement running.
constexpr int64_t kSettlementGraceSeconds = 3;

// Only adds arguments to the event being gathered; the caller sends it with NtfSendEvn, after one
// call for each player it wants to name.
void AddSeatToEvent(const CZunJoin& join) {
    g_GmAnaly->NtfAddEvnArg("SeatID", "%d", static_cast<int>(join.seat));
    g_GmAnaly->NtfAddEvnArg("Nick", "%s", join.nickname.c_str());
}

// Null stands for an empty chair, and is passed on to InitLyrSeat as such.
CZunJoin* JoinAt(const CZunTable& table, CZnSeatId seat) {
    const auto found = std::ranges::find(table.Seated(), seat, &CZunJoin::seat);
    return found == table.Seated().end() ? nullptr : *found;
}

}  // namespace

bool CZunLyrTable::init() {
    setSize({kDesignSize.width, 580});
    // A seat's index equals its CZnSeatId, which GetSeatLyr relies on, and the last one is the own
    // seat that OwnSeat returns.
    for (int i = 0; i < kSeatCount; ++i) seats_.at(i) = Add(CZunLyrSeat::create(*this, CZnSeatId{i})).Z(51 + i);
    flying_chips_ = Add(Group()).Z(500);
    CreateUIItem();
    RecvReqChampInf();
    return true;
}

// Look-ups

CZunTableMng* CZunLyrTable::GetParent() const {
    // Null while the screen has no parent or one of another kind, so every user of the manager or
    // its bar has to test.
    return dynamic_cast<CZunTableMng*>(parent());
}

CZunTableMngTop* CZunLyrTable::GetTopBar() const {
    return GetParent() ? &GetParent()->GetMngTop() : nullptr;
}

int CZunLyrTable::GetSwitchIndex() const {
    return GetParent() ? GetParent()->GetLyrTableIndex(this) : CZunTableMng::kNoTable;
}

CZunTable* CZunLyrTable::GetTable() const {
    return g_pDTMng->GetRunTable(table_id_);
}

CZunJoin* CZunLyrTable::GetJoinSelf() const {
    return g_pDTMng->GetMineJoin(table_id_);
}

CZunJoin* CZunLyrTable::GetJoinInMe(int32_t accountId) const {
    return g_pDTMng->GetOneJoin(table_id_, accountId);
}

bool CZunLyrTable::SelfHas(JoinFlag flag) const {
    const CZunJoin* mine = GetJoinSelf();
    return mine && mine->Has(flag);
}

CZunLyrSeat* CZunLyrTable::GetSeatLyr(CZnSeatId seat) const {
    // A negative id becomes a huge unsigned index, so the one comparison below turns it away along
    // with ids that are too large.
    const auto index = static_cast<size_t>(seat);
    return index < seats_.size() ? seats_[index] : nullptr;
}

CZunLyrSeat* CZunLyrTable::GetSeatLyrBy(int32_t accountId) const {
    const auto found = std::ranges::find(seats_, accountId, &CZunLyrSeat::UserId);
    // An empty seat counts as account 0, so without this test a search for 0 would find a free
    // chair.
    return accountId != 0 && found != seats_.end() ? *found : nullptr;
}

CZnSeatId CZunLyrTable::GetSeatIndex(int32_t accountId) const {
    const CZunLyrSeat* seat = GetSeatLyrBy(accountId);
    return seat ? seat->SeatId() : CZnSeatId::Nowhere;
}

bool CZunLyrTable::IsActiveTBL() const {
    const CZunTableMng* manager = GetParent();
    return manager && manager->GetActiveTable() == this;
}

// Building from the model

bool CZunLyrTable::InitLyrTable() {
    // Old placement and seats are cleared before the model is looked up, so a failure leaves an
    // empty table and not the last one's players.
    NtfPauseBkgMusic(true);
    EndPlacing();
    ClearAllSeat();
    CZunTable* table = GetTable();
    if (!table) {
        ShowRedTip("牌桌无效");
        return false;
    }
    table->GenJoinSeatID();
    NtfRefDealProgress(table->dealNumber);
    ShowAllJoins();
    InitCardHelp();

    g_GmAnaly->NtfAddEvnArg("TableID", "%d", table_id_);
    for (const CZunJoin* join : table->Seated()) AddSeatToEvent(*join);
    g_GmAnaly->NtfSendEvn("初始化牌桌");
    RequestRanking();
    ShowAddonTM();
    return true;
}

void CZunLyrTable::RefFourColorCrd() {
    if (!GetTable()) return;
    // The model holds a turn's time as it was at the deal, and the rebuilt timers must not start over.
    for (const CZunLyrSeat* seat : seats_) {
        CZunJoin* join = seat->GetMyJoin();
        if (join && seat->Timer().SecondsLeft() > 0) join->pickSecondsLeft = seat->Timer().SecondsLeft();
    }
    // Nor does it hold the cards placed so far, which the server keeps as the draft that a time-out plays.
    const CardBoard::Placement placement = OwnSeat().KeepPlacement();
    // Resetting the seats loses both the running timers and the placement, which is why the two
    // are saved above; the placement can go back only once the cards exist again.
    ClearAllSeat();
    ShowAllJoins();
    OwnSeat().RestorePlacement(placement);
}

// The model is used without a test, so callers must have made sure that the table exists.
void CZunLyrTable::ShowAllJoins() {
    ShowMyHandCrdBkg(GetJoinSelf());
    for (CZunLyrSeat* seat : seats_) seat->InitLyrSeat(JoinAt(*GetTable(), seat->SeatId()));
    RefDropHelp();
}

void CZunLyrTable::ClearAllSeat() {
    for (CZunLyrSeat* seat : seats_) seat->ResetSeatLyr();
}

void CZunLyrTable::ClearSeatExcept(int32_t accountId) {
    for (CZunLyrSeat* seat : seats_) {
        if (seat->UserId() != accountId) seat->ResetSeatLyr();
    }
}

void CZunLyrTable::ClearSeatScoreEff() {
    for (CZunLyrSeat* seat : seats_) seat->ClearScoreEff();
}

void CZunLyrTable::RecvRefTable(bool forced) {
    CZunTable* table = GetTable();
    if (!table) return;
    table->GenJoinSeatID();

    // With a round that ended at 100, a refresh at 103 still counts as settling and one at 104
    // does not. A time of 0 means that no round's end is waiting.
    const bool settling = round_over_time_ != 0 && GetCurTM() - round_over_time_ <= kSettlementGraceSeconds;
    if (!settling) {
        ClearTableSchedule();
        if (forced || SelfHas(JoinFlag::ResultKnown)) {
            RemoveForTableRef();
            ClearSeatScoreEff();
            round_over_time_ = 0;
        }
        if (forced) EndPlacing();
    }
    for (CZunLyrSeat* seat : seats_) {
        const CZunJoin* join = JoinAt(*table, seat->SeatId());
        // During a settlement only a seat whose player has changed is redrawn, with 0 standing for
        // an empty chair on both sides; otherwise all are.
        if (!settling || seat->UserId() != (join ? join->accountId : 0)) RefSeat(*seat, forced);
    }
    if (CZunLyrAnti* fantasy = GetAntiLyr()) fantasy->RefPlayers();
    NtfRefDealProgress(table->dealNumber);
    RefBottons();
    ShowAddonTM();
    RefCardHelp();
}

// The own seat keeps its hand where it can. Any other is emptied and filled again, and stays empty
// without a join.
void CZunLyrTable::RefSeat(CZunLyrSeat& seat, bool forced) {
    CZunJoin* join = JoinAt(*GetTable(), seat.SeatId());
    if (join && join->IsRealSelf() && seat.IsRealSelf()) return RefOwnSeat(*join, forced);
    seat.ResetSeatLyr();
    seat.InitLyrSeat(join);
}

void CZunLyrTable::RefOwnSeat(CZunJoin& join, bool forced) {
    CZunLyrSeat& seat = OwnSeat();
    // Placing means that cards have been moved on a fully turned hand, or that Fantasy Land rows
    // are held. An unforced refresh then keeps the hand and sends the draft again; a dealt hand
    // with nothing moved is laid out in full.
    const bool placing = (seat.GetCurPickNum() > 0 && seat.IsAllTurned()) || !fantasy_rows_.empty();
    const bool full = forced || (join.Has(JoinFlag::Dealt) && !placing);
    seat.RefJetn(join.chips);
    ShowMyHandCrdBkg(&join);
    // Laid out afresh from the server's cards, the hand waits for a placement: one sent before never arrived.
    if (full) pick_sent_ = false;
    seat.RefSeatMine(join, full);
    // What the player moved while the link was down has not reached the server.
    if (!full && placing) SubmitTempPickToServer();
    RefDropHelp();
    ShowRebuyBtn(IsCanRebuy());
}

void CZunLyrTable::ClearTableSchedule() {
    CloseWillDealTimer();
    unschedule(&CZunLyrTable::UpdateRealScore);
    unschedule(&CZunLyrTable::UpdateOKBTN);
    removeChildByTag(kCloseTip);
}

// Players come and go

void CZunLyrTable::RecvAddNewJoin(int32_t accountId) {
    CZunJoin* join = GetJoinInMe(accountId);
    // Spectators and unknown accounts get no seat, and no event is reported for them.
    CZunLyrSeat* seat = join && !join->Has(JoinFlag::Spectator) ? GetSeatLyr(join->seat) : nullptr;
    if (!seat) return;
    g_GmAnaly->NtfAddEvnArg("TableID", "%d", table_id_);
    AddSeatToEvent(*join);
    g_GmAnaly->NtfSendEvn("新加入牌桌");
    seat->InitLyrSeat(join);
}

// When the own player is dropped, the whole screen closes instead of one seat emptying.
void CZunLyrTable::RecvDropJoin(int32_t accountId) {
    if (accountId == GetMasterID()) return ShowCloseTips();
    if (CZunLyrSeat* seat = GetSeatLyrBy(accountId)) seat->ResetSeatLyr();
}

void CZunLyrTable::ShowCloseTips() {
    setVisible(false);
    ShowBTNSubmit(false);
    ShowBTNAutoPick(false);
    RemoveMsgBx(true);
    // Comes last, as this screen may be gone when the call returns; callers return right after
    // ShowCloseTips too.
    if (CZunTableMng* manager = GetParent()) manager->DestroyTable(this);
}

void CZunLyrTable::RecvPlayflag(int32_t accountId, JoinFlags before) {
    if (CZunLyrSeat* seat = GetSeatLyrBy(accountId)) seat->RecvflagChange(before);
}

bool CZunLyrTable::RecvJetonChanged(int32_t accountId, int32_t chips) {
    ShowRebuyBtn(IsCanRebuy());
    if (CZunLyrSeat* seat = GetSeatLyrBy(accountId)) seat->RefJetn(chips);
    return accountId == GetMasterID();
}

// An empty seat has no account to show. Side seats open the popup at the table, the own seat the
// player's full view.
void CZunLyrTable::OnClickPlayerIcon(CZnSeatId seat, int32_t accountId) {
    if (accountId <= 0) return;
    g_GmAnaly->NtfOnEvent("牌桌View", "Target", "%d", accountId);
    if (seat == CZnSeatId::Left || seat == CZnSeatId::Right) OpenPlayerPopup(seat, accountId);
    if (seat == CZnSeatId::Bottom) ViewPlayer(accountId);
}

// Each tip replaces the one before and arranges the next: 3 shows 3, 2 and 1, and the call with 0
// closes the screen.
void CZunLyrTable::UpdateCloseTip(int seconds) {
    if (seconds <= 0) return ShowCloseTips();
    Replace(kCloseTip, RichText(Format("牌桌已解散 {0x00FF00%d}秒后关闭", seconds), 26))
        .At(width() / 2, 460, anchor::kBottom)
        .Z(100)
        ->after(1, [this, seconds] { UpdateCloseTip(seconds - 1); });
}

// Static, so it can still report the failure when no table screen is left.
void CZunLyrTable::OnRefTableFailed() {
    NtfEndWait();
    ShowRedTip("同步牌桌失败 请检查网络");
}
