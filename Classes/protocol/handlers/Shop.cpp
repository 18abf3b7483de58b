/*
 * Applies the server's messages on payments, the bag, goods, the address and tasks to two shared
 * stores: g_pDTMng holds the bag, goods and address, g_TableMng the task rows. The handlers read
 * an already filled body. Task progress can only land on a task that GetTaskInI finds, so the task
 * rows have to come before it.
 */
#include "GavoUtil/text/Numbers.h"
#include "config/Lookups.h"
#include "config/TableMng.h"
#include "model/store/DataStore.h"
#include "protocol/ServerMessages.h"
#include "screens/shop/bag/Bag.h"
#include "screens/shop/store/BuySuccess.h"
#include "stage/Stage.h"
#include "stage/prompts/MessageBox.h"
#include "stage/prompts/Wait.h"

namespace {

// Overwrites whatever is stored under the bag key. The count is a new total, not a difference:
// with 5 held, an entry of 3 leaves 3.
void CopyNetBagToLocal(const BagEntry& entry) {
    g_pDTMng->bag[entry.bagKey] = {.bagKey = entry.bagKey, .itemId = entry.itemId, .count = entry.count};
}

}  // namespace

void CZnSCPay::Execute() {
    if (!g_stage) return;
    NtfEndWait();
    // The failure text stands unless the result is Paid, so a result not known here also reads as
    // a failure.
    std::string text = "{0xFF0000充值失败}";
    if (body.result == PayResult::Paid) {
        text = "充值成功\n\n 获得{0xFF7F00" + GavoNumTransfer(body.coinsGained) + "游戏币}";
        CZunBuySuccess::create(body.payId);
    }
    ZunShowMsgBoxW("充值通知", text, BoxStyle::OneButton)->SetBtnTextW(BoxButton::Middle, "确定");
}

void CZnSCBags::Execute() {
    for (const BagEntry& entry : body.entries) {
        // One change kind covers the whole message: its entries are either erased or stored, never
        // mixed.
        if (body.change == BagChange::Remove) {
            g_pDTMng->bag.erase(entry.bagKey);
        } else {
            CopyNetBagToLocal(entry);
        }
    }
    RefMyBag();
}

void CZnSCUseBagItm::Execute() {
    RecvApplyUseBagItem(body);
}

void CZnSCGoods::Execute() {
    for (const GoodsEntry& entry : body.goods) {
        g_pDTMng->goods[entry.name.Str()] = {.firstValue = entry.firstValue,
                                             .name = entry.name.Str(),
                                             .text = entry.text.Str(),
                                             .secondValue = entry.secondValue};
    }
}

void CZnSCAddr::Execute() {
    g_pDTMng->address = body.lines;
}

void CZnSCTaskInI::Execute() {
    for (const TaskRow& row : body.items) {
        // The whole row is replaced, so members not set here go back to their defaults.
        g_TableMng->tasks[row.taskId] = {.pid = row.taskId,
                                         .icon = row.iconId,
                                         .count = row.targetCount,
                                         .require = row.requirement,
                                         .pre = row.previousTaskId,
                                         .gems = row.coins,
                                         .item = row.itemId,
                                         .group = row.group,
                                         .show = row.shown > 0,
                                         .type = TaskKind{row.type},
                                         .name = row.name.Str(),
                                         .desc = row.description.Str()};
    }
}

void CZnSCTaskArg::Execute() {
    for (const TaskProgress& entry : body.items) {
        if (CZnTaskInI* task = GetTaskInI(entry.taskId)) {
            task->progress = entry.progress;
            task->taken = entry.taken > 0;
        }
    }
}
