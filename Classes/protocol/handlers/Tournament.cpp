#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/ServerMessages.h"

void CZnSCChmpLst::Execute() {
    g_pSelf->signUps = body.items;
}

void CZnSCChampTip::Execute() {}

void CZnSCChmpDetail::Execute() {
    g_pDTMng->AddChampDetail(body);
}

void CZnSCChmpRank::Execute() {
    if (StartsList(body.page)) g_pDTMng->ClearChampRank(body.champId);
    for (const CChmpOneRnk& entry : body.entries) g_pDTMng->RefChampRank(body.champId, entry, body.listNumber);
}

void CZnSCTblInf::Execute() {
    g_pDTMng->AddOneTableInf(body.champId, body.tables, StartsList(body.Page()));
}

void CZnSCChmpOver::Execute() {}
