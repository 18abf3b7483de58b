// Asking for a seat. The server's answer ends the wait and shows the table; without one the wait just runs out.

#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/lobby/lists/TableList.h"
#include "screens/table/manager/TableManager.h"

namespace {

constexpr float kLongWaitSeconds = 10;

}  // namespace

void TableList::OnClickItem(const Node* levelCard) {
    NtfPlayDefBtnSnd();
    const CZnBoardItm* level = g_pDTMng->GetBoardInI(GavoGetUDT(levelCard));
    if (!level) return NtfShowTipsW(kind_.levelUnknownTip);
    if (g_pSelf->GetINT64(CZnVType::Coins) < level->minIn) return g_stage->ShowPayMsgBox();

    NtfBeginWait(kind_.levelWait, kind_.levelWaitSeconds);
    CZnCSQuik::PostToSever(inTable ? JoinKind::AddLevel : JoinKind::Level, level->pid);
    CZunTableMng* tables = FindTableManager();
    if (!tables) return;
    tables->CloseAddTable();
    g_GmAnaly->NtfOnEvent(kind_.levelEvent, "TableINI", "%d", level->pid);
}

// Whether the player can afford a VIP table is left to the server.
void TableList::OnClickTreat(const Node* vipCard) {
    const CZnTrtTbl* table = g_pDTMng->GetOneTreat(kind_.vip, GavoGetUDT(vipCard));
    if (!table) return NtfShowTipsW(kind_.vipGoneTip);

    NtfBeginWait(kind_.vipWait, kLongWaitSeconds);
    CZnCSQuik::PostToSever(inTable ? JoinKind::AddVipTable : JoinKind::VipTable, table->tableId);
    g_GmAnaly->NtfOnEvent(kind_.vipEvent, "TableINI", "%d", table->levelId);
}

// No card offers watching at present.
void TableList::OnClickView(const Node* levelCard) const {
    NtfBeginWait("正在查找牌桌 ...", kLongWaitSeconds);
    CZnCSPlayOp::PostToSever(0, PlayOp::WatchFromList, GavoGetUDT(levelCard));
    g_GmAnaly->NtfOnEvent(kind_.watchEvent);
}
