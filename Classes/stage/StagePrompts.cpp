// The tips and prompts that the server, the connection and the back key can raise over any screen.

#include <algorithm>

#include "GavoCtrl/helpers/Motion.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoCtrl/text/TextGroup.h"
#include "GavoUtil/text/Format.h"
#include "config/records/TextRecords.h"
#include "engine/Engine.h"
#include "net/Connection.h"
#include "platform/analytics/Analytics.h"
#include "protocol/client/TableSenders.h"
#include "protocol/wire/AccountRequests.h"
#include "protocol/wire/RelayedMessages.h"
#include "stage/Screens.h"
#include "stage/Stage.h"
#include "stage/prompts/MessageBox.h"
#include "stage/prompts/Tips.h"
#include "stage/prompts/Wait.h"

namespace {

constexpr float kTipLineHeight = 32;
constexpr StageTag kTutorialScreens[] = {StageTag::TutorialWelcome, StageTag::TutorialTest, StageTag::TutorialLesson};

void DropConnection() {
    if (!g_GmNet2) return;
    g_GmNet2->NtfDisconnect(false);
    g_GmNet2->ClearState();
}

/// The text comes from a table, so it is never handed to printf.
void FillFirstBlank(std::string& text, std::string_view value) {
    constexpr std::string_view kBlank = "%s";
    if (const size_t at = text.find(kBlank); at != std::string::npos) text.replace(at, kBlank.size(), value);
}

}  // namespace

void CZunStage::ShowTipsW(std::string_view text, float seconds) {
    // Tips remove themselves when their actions end, which leaves null entries in the weak list.
    // They must go before the loop, which uses each entry without a test.
    std::erase(tips_, nullptr);
    // Makes room for the new tip at 490: of three tips shown at once, the oldest stands at 554,
    // the next at 522 and the newest at 490.
    for (Node* older : tips_) older->setY(older->y() + kTipLineHeight);

    CZnTxtGrp line{.shadow = true, .fontSize = 24};
    line.NtfSplitTextA(text, color::kWhite);
    Node* tip = Group();
    line.NtfGenLabelSmplB(tip);
    // The tip waits, rises by 200 in 0.8 seconds, stays for one second more and removes itself, so
    // a call with 2 seconds keeps the node for 3.8.
    AddTo(this, tip)
        .At((width() - tip->width()) / 2, 490)
        .Z(300)
        .Run(act::sequence({act::delay(seconds), act::moveBy(0.8f, {0, 200}), act::delay(1), act::remove()}));
    NtfRunFadeOut2(tip, seconds, 0.4f);
    tips_.emplace_back(tip);
}

void CZunStage::ShowChampMsg(bool won) {
    ShowTipsW(won ? "{0xFF7F00您已胜出}" : "{0xFF0000败北}", 1);
}

void CZunStage::RecvWorldChat(const CZnChatA& chat) {
    ShowTipsW("{0xFFFF00【世界】 " + Verbatim(chat.nickname.View()) + "：" + chat.text.Str() + "}", kTipSeconds);
}

void CZunStage::ShowReturnToLogin(std::string_view title, std::string_view text) {
    NtfEndWait();
    // Kept for TryExitApp, whose question overwrites the title and text of the same box.
    return_prompt_ = {std::string(title), std::string(text)};
    CZunMessageBox* box = ZunShowMsgBoxA(title, text, BoxStyle::OneButton);
    box->SetBtnTextA(BoxButton::Middle, "确定", {this, &CZunStage::OnClickAccMore});
    // The pin also serves as a mark: by it TryExitApp tells this box from an ordinary prompt.
    root_->PinOnTop(box);
}

void CZunStage::OnClickAccMore() {
    ClearGameData();
}

void CZunStage::ShowNetErMsg() {
    DropConnection();
    ShowReturnToLogin("网络异常", "网络异常请重新登陆");
}

void CZunStage::RecvSvrShutdown() {
    DropConnection();
    ShowReturnToLogin("提示", "服务器已关闭 请重新登陆");
}

void CZunStage::RecvWaitMsg(int position, int queueLength) {
    // The sentence names the queue's length first, so the arguments stand in the opposite order to
    // the parameters.
    ShowReturnToLogin("提示", Format("共{0x00FF00%d人}在排队 您目前排在{0x00FF00第%d}", queueLength, position));
}

void CZunStage::RecvPlayInvite(int tableId, int ante, std::string_view inviter) {
    // While a tutorial screen is among the root's children the invitation is dropped, with no
    // prompt and no reply to the server.
    if (std::ranges::any_of(kTutorialScreens, [this](StageTag tag) { return root_->child(tag) != nullptr; })) return;

    const std::string text =
        "{0x00FF00" + Verbatim(inviter) + "}邀请您进入" + Format("底注为{0x00FF00%d}的房间，是否接受？", ante);
    // The handler runs long after this call has returned, so it holds the table's id by value. The
    // inviter's name goes through Verbatim because the text around it is markup.
    ShowQuestion(text, {"接 受", [tableId] { CZnCSQuik::PostToSever(JoinKind::Invitation, tableId); }}, {"忽 略"})
        ->setUserValue(tableId);
}

void CZunStage::RecvInviteView(int tableId) {
    ShowQuestion("牌桌已满 是否旁观？",
                 {"接 受", [tableId] { CZnCSPlayOp::PostToSever(0, PlayOp::WatchTable, tableId); }}, {"拒 绝"})
        ->setUserValue(tableId);
}

void CZunStage::RecvVerError(const NoticeRow& notice, int requiredVersion) {
    std::string text = notice.text;
    // Each call fills the first blank that is left, so the order matters: the value of GetSvrVer
    // takes the first %s and requiredVersion the second. In a text with a single blank the second
    // call changes nothing.
    FillFirstBlank(text, GetVerStr(GetSvrVer()));
    FillFirstBlank(text, GetVerStr(requiredVersion));
    ZunShowMsgBoxW("版本错误", text, BoxStyle::OneButton)
        ->SetBtnTextA(BoxButton::Middle, "确定", {this, &CZunStage::ResetLoginScreen});
}

void CZunStage::ShowPayMsgBox() {
    const auto recharge = [this] {
        g_GmAnaly->NtfOnEvent("点充值跳转");
        OpenRechargePage();
    };
    ShowQuestion("游戏币不足 是否充值？", {"取 消"}, {"充 值", recharge});
}

// Whether the box is pinned must be read before ShowQuestion, since ZunShowMsgBoxW reuses the open
// box and releases the pin. The stay handler runs while that box is already closing, so
// ShowReturnToLogin gets a new box and pins it.
void CZunStage::TryExitApp() {
    // The question takes the place of a box that leads back to the login, which must come back when the player stays.
    const bool overReturn = root_->IsPinned(FindOpenScreen<CZunMessageBox>(StageTag::MessageBox));
    const auto stay = [this, overReturn] {
        if (!overReturn) return;
        const auto [title, text] = return_prompt_;  // a copy, since showing the box stores them anew
        ShowReturnToLogin(title, text);
    };
    ShowQuestion("是否离开游戏?", {"确定", [] { engine::requestQuit(); }}, {"取消", stay});
}

bool CZunStage::AutoBackToTable() {
    // Reads and clears the flag in one step, so only the first call sends the join. ClearGameData
    // sets the flag again for the next login, and after CancelAutoBack even the first call just
    // shows the button.
    if (!std::exchange(auto_back_, false)) {
        ShowBackTableBTN(true);
        return false;
    }
    CZnCSQuik::PostToSever(JoinKind::BackToTable);
    // Giving up does not set auto_back_ again, so the hall's button is then the way back to the
    // table.
    const auto giveUp = [this] {
        NtfEndWait();
        ShowBackTableBTN(true);
    };
    NtfBeginWait("正在返回牌桌 ...", giveUp, 5);
    return true;
}

std::string GetVerStr(int version) {
    std::string dotted;
    for (const char digit : std::to_string(version)) {
        if (!dotted.empty()) dotted += '.';
        dotted += digit;
    }
    return dotted;
}
