/*
 * Checks and sends a player's entry to a tournament, his withdrawal and his return to its table.
 * The two checks tell the player why he can't enter and send nothing; the requests check nothing
 * about entry themselves, so a caller runs the checks first. RefSignUpScreens then brings the open
 * screens up to date.
 */
#include "screens/table/tournament/SignUp.h"

#include "model/player/Player.h"
#include "protocol/client/TableSenders.h"
#include "screens/table/tournament/detail/TournamentDetail.h"
#include "screens/table/tournament/list/TournamentList.h"
#include "stage/Screens.h"
#include "stage/prompts/MessageBox.h"
#include "stage/prompts/Tips.h"
#include "stage/prompts/Wait.h"

SignUpState OwnSignUpState(int champId) {
    const CAccChmpInf* entry = g_pSelf->GetJoinChamp(champId);
    return entry ? entry->state : SignUpState::None;
}

bool CheckNotSignedUp(int champId) {
    if (!g_pSelf->IsChampSign(champId)) return true;
    ZunShowMsgBoxW("提示", "{0xFF0000已报名了}", BoxStyle::OneButton)->SetBtnTextW(BoxButton::Middle, "确定");
    return false;
}

// A tournament with a ticket looks at the ticket alone, however many coins the player has. Without
// one the coins decide, and a cost of 0 lets everybody in.
bool CheckEntryFee(const CZnChampItm& champ) {
    if (champ.ticket > 0) {
        if (g_pSelf->GetBagItemCount(champ.ticket) > 0) return true;
        NtfShowTipsW("目前没有门票哦，无法报名");
    } else {
        if (g_pSelf->GetINT64(CZnVType::Coins) >= champ.cost) return true;
        g_stage->ShowPayMsgBox();
    }
    return false;
}

void RequestSignUp(int champId) {
    CZnCSChmpIn::PostToSever(champId);
    // Asked for after the sign-up has been sent, so that the figures can include it.
    CZnCSReqChmpDT::PostToSever(champId, ChampData::Detail);
}

void RequestWithdrawal(int champId) {
    CZnCSChmpOut::PostToSever(champId);
    CZnCSReqChmpDT::PostToSever(champId, ChampData::Detail);
}

void ReturnToTournament(int champId) {
    if (OwnSignUpState(champId) != SignUpState::Playing) return;
    NtfBeginWait("正在返回锦标赛 ...", 5);
    CZnCSQuik::PostToSever(JoinKind::Tournament, champId);
}

void RefSignUpScreens(std::optional<int> champId) {
    auto* detail = FindScreen<CZunGameInfojb>(StageTag::TournamentDetail);
    // A detail screen showing another tournament is left alone, while the list is refreshed in
    // either case.
    if (detail && (!champId || detail->ChampId() == *champId)) detail->RefJoinBTN();
    if (auto* list = FindScreen<CZunLyrPlayjb>(StageTag::Tournaments)) list->RefSignIcon();
}
