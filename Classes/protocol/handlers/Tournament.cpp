/*
 * Stores what the server says about tournaments, such as sign-ups, details, rankings and tables,
 * in g_pSelf and g_pDTMng, and passes notices on to the player. Rankings come in pages: the first
 * clears the old list, and the screens are refreshed once the last is in.
 */
#include "GavoUtil/text/Format.h"
#include "config/Lookups.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/ServerMessages.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/tournament/detail/TournamentDetail.h"
#include "stage/Screens.h"
#include "stage/prompts/Tips.h"
#include "stage/prompts/Wait.h"

void CZnSCChmpLst::Execute() {
    g_pSelf->signUps = body.items;
}

void CZnSCChampTip::Execute() {
    const CZnChampItm* champ = GetChampInI(body.champId);
    if (!champ) return;
    NtfShowTipsW(Format("距离{0x00FF00%s}比赛开赛时间还有{0x00FF00%d分钟}，请做好参赛准备，祝大家好运！",
                        champ->title.c_str(), body.minutes));
}

void CZnSCChmpDetail::Execute() {
    g_pDTMng->AddChampDetail(body);
}

void CZnSCChmpRank::Execute() {
    if (StartsList(body.page)) g_pDTMng->ClearChampRank(body.champId);
    for (const CChmpOneRnk& entry : body.entries) g_pDTMng->RefChampRank(body.champId, entry, body.listNumber);
    if (EndsList(body.page)) {
        if (auto* detail = FindScreen<CZunGameInfojb>(StageTag::TournamentDetail)) detail->RefRankDetail();
        if (CZunTableMng* manager = FindTableManager()) manager->NtfRefChampDetail(body.champId);
    }
    // True for Middle, Last and Only, since First is 0, so this relies on the order of PageMode. A
    // First page leaves the wait up because more pages follow.
    if (body.page > PageMode::First) NtfEndWait();
}

void CZnSCTblInf::Execute() {
    g_pDTMng->AddOneTableInf(body.champId, body.tables, StartsList(body.Page()));
}

void CZnSCChmpOver::Execute() {
    if (g_stage) g_stage->ShowChampOver(body);
}
