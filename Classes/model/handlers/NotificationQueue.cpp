/*
 * Collects notifications from any thread and applies them in one batch. NtfAddArg appends under
 * the lock, and DoApplyNtf takes the whole list, ends the wait and passes each notice to the
 * handler that its table row names. The lock guards only g_ArgLst, so handlers must be registered
 * on the thread that applies the queue.
 */
#include "model/flow/Notifications.h"

#include <map>
#include <utility>
#include <vector>

#include "GavoUtil/FindIn.h"
#include "GavoUtil/Lock.h"
#include "GavoUtil/Log.h"
#include "config/Lookups.h"
#include "protocol/wire/AccountMessages.h"
#include "stage/prompts/Tips.h"
#include "stage/prompts/Wait.h"

namespace {

/// A refused placement. Its sub id is a table id, so the table has no row for it.
constexpr int32_t kPlacementRefused = 141;

CZunLock g_NtfMutex;
std::vector<CNtfArgLcl> g_ArgLst;
std::map<std::string, NotificationHandler> g_NtfMsgCall;

void Queue(const CNtfArg& arg, std::string text) {
    const CZunAutoLock lock(g_NtfMutex);
    g_ArgLst.push_back({arg.value, arg.id, arg.subId, std::move(text)});
}

std::vector<CNtfArgLcl> TakeQueue() {
    const CZunAutoLock lock(g_NtfMutex);
    // Emptying the list here lets handlers run without the lock. What is queued meanwhile waits
    // for the next call.
    return std::exchange(g_ArgLst, {});
}

ThenTip Handle(const CNtfInI& row, const CNtfArgLcl& notice) {
    const NotificationHandler* handler = FindIn(g_NtfMsgCall, row.callback);
    // A row without a registered handler still shows its text.
    return handler ? (*handler)(row, notice) : ThenTip::Yes;
}

void Apply(const CNtfArgLcl& notice) {
    if (const CNtfInI* row = GetNtfInI(notice.id, notice.subId)) {
        if (Handle(*row, notice) == ThenTip::Yes) NtfShowTipsW(row->text);
    } else if (notice.id == kPlacementRefused) {
        // The result is ignored because this made-up row has no text to show as a tip.
        Handle({.callback = "OnNtfPickupEr"}, notice);
    } else {
        ZunPrint(CZnLogLvl::Warn, "-----> SKIP NtfID = %d, SubID = %d\n", notice.id, notice.subId);
    }
}

}  // namespace

void NtfAddArg(const CNtfArg& arg) {
    Queue(arg, {});
}

void NtfAddArg(const CNtfArgEx& arg) {
    Queue(arg.arg, arg.text.Str());
}

void DoApplyNtf() {
    const std::vector<CNtfArgLcl> notices = TakeQueue();
    if (notices.empty()) return;
    NtfEndWait();  // Whatever the player waited for, this is its answer.
    for (const CNtfArgLcl& notice : notices) Apply(notice);
}

void NtfRegNetMsgEvn(std::string name, NotificationHandler handler) {
    g_NtfMsgCall[std::move(name)] = std::move(handler);
}
