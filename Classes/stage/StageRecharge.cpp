// The stage's answers to a payment SDK that reports on a purchase itself.

#include "GavoUtil/Log.h"
#include "stage/Stage.h"
#include "stage/prompts/MessageBox.h"
#include "stage/prompts/Wait.h"

namespace {

// Paid has no case of its own and would read as a failure, so the caller must rule it out first,
// as rechargeResult does.
const char* Explain(RechargeDelegate::Result result) {
    switch (result) {
        case RechargeDelegate::Result::ServiceBusy:
            return "充值服务正忙，您的充值结果将会延后处理，如果有任何问题请联系客服。";
        case RechargeDelegate::Result::NetworkDelay: return "由于网络问题，您充值的游戏币将在几分钟内到账，请稍侯。";
        default: return "对不起，您的充值操作失败，请稍后再试！";
    }
}

}  // namespace

// All four answers end the wait, whatever the SDK reports, so that none of them leaves it on the
// screen.
void CZunStage::requestTimeout() {
    NtfEndWait();
}

void CZunStage::rechargeFailed(int /*code*/, const std::string& text) {
    NtfEndWait();
    ZunPrint(CZnLogLvl::Warn, "RechargeFailed:%s", text.c_str());
    // Only this answer puts the SDK's own text before the player; a cancelled purchase is just
    // logged.
    ShowNotice(text);
}

void CZunStage::rechargeCancel(int /*code*/, const std::string& text) {
    ZunPrint(CZnLogLvl::Info, "RechargeCancel:%s", text.c_str());
    NtfEndWait();
}

void CZunStage::rechargeResult(Result result, const std::string& /*name*/, int64_t /*amount*/) {
    // The explanation goes to the log and not to the player. The amount is not used, so no coins
    // are credited here.
    if (result != Result::Paid) ZunPrint(CZnLogLvl::Warn, "%s", Explain(result));
    NtfEndWait();
}
