/*
 * Shows a small box for typing a new nickname, with a hint on what the change costs. Enter and the
 * confirm button both lead to OnClickOK, which stops with a red tip at the first fault FaultOf
 * finds. Otherwise it sends the name, reports the event and closes without waiting for an answer.
 */
#include "screens/lobby/profile/ChangeNickname.h"

#include "GavoCtrl/input/Editor.h"
#include "GavoCtrl/text/Labels.h"
#include "config/Lookups.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"

namespace {

constexpr size_t kLongestNickname = 21;  // bytes: seven Chinese characters

std::string Hint() {
    if (g_pDTMng->HasBagItem(CZnItmT::Nick)) return "提示：每次修改昵称需要使用改名卡一张哦！";
    const CZnKeyValue1* price = GetValueByKey("CHANGE_NICK_GEM");
    // If the price is not configured, the hint still appears, with no number in it.
    return "提示：每次修改昵称需要" + (price ? GavoNumTransfer(price->number) : "") + "金币哦！";
}

/// Empty when nothing is wrong.
std::string_view FaultOf(const std::string& nickname) {
    if (nickname.empty()) return "昵称不能为空！";
    if (nickname == g_pSelf->nickname) return "新昵称与当前昵称相同，请重新输入";
    // This counts bytes, not characters. In UTF-8 seven Chinese characters of three bytes make 21
    // and pass, while an eighth makes 24 and is refused.
    if (nickname.size() > kLongestNickname) return "角色名长度不超出7个汉字";
    if (HaveShildWords(nickname)) return "输入内容含有不合法字符，请重新输入";
    return {};
}

}  // namespace

CZunLyrChangeNick* CZunLyrChangeNick::create() {
    return OpenScreen<CZunLyrChangeNick>(StageTag::ChangeNickname);
}

bool CZunLyrChangeNick::init() {
    constexpr Rect kInput{24, 33, 384, 45};
    setSize({543, 123});
    Add(Picture("SmallImg/bkgWorldChat.png")).Centered();
    Add(PlainText(Hint(), 20, color::kSkyBlue)).At(kInput.left() - 4, 99, anchor::kLeft);

    // The black typing needs a light ground: it reaches a little beyond the text and stops short of the button.
    Add(Picture("SmallImg/bkgNickField.png")).At(kInput.center() - Point(3, 0));
    input_ = Add(CZunEditor::create("请输入新昵称", Getfont(), 24))
                 .Tag(kNicknameField)
                 .Tint(color::kBlack)
                 .OnTap({this, &CZunLyrChangeNick::OnClickEnter});
    input_->filter = {.maxCharacters = 14, .noPunctuation = true};
    input_->setAlignment(HAlign::Left, VAlign::Center);
    input_->SetEditRect(kInput);

    Add(Button("BtnImg/btn_friend_send01.png", "BtnImg/btn_friend_send02.png"))
        .At(414, 26)
        .PlainCaption("确 认")
        .OnTap({this, &CZunLyrChangeNick::OnClickOK});
    return true;
}

void CZunLyrChangeNick::OnClickEnter() {
    // Enter on an empty field does nothing, whereas the button reports it as a fault.
    if (input_->GetText().empty()) return;
    OnClickOK();
    // If the box is not closing, OnClickOK found a fault, so typing is switched on again for the
    // player to correct the name.
    if (!IsClosing()) input_->ActiveInput();
}

void CZunLyrChangeNick::OnClickOK() {
    NtfPlayDefBtnSnd();
    const std::string& nickname = input_->GetText();
    if (const std::string_view fault = FaultOf(nickname); !fault.empty()) return ShowRedTip(fault);

    input_->DisactiveInput();
    const CZnBagDB* card = g_pDTMng->GetBagByType(CZnItmT::Nick);
    // A rename card in the bag goes ahead of coins, just as in Hint; a key of 0 says that there is
    // none.
    const int bagKey = card ? card->bagKey : 0;
    CZnCSMdyNick::PostToSever(bagKey, nickname);
    g_GmAnaly->NtfAddEvnArg("ItemID", "%d", bagKey);
    g_GmAnaly->NtfAddEvnArg("OldNick", "%s", g_pSelf->nickname.c_str());
    g_GmAnaly->NtfAddEvnArg("NewNick", "%s", nickname.c_str());
    g_GmAnaly->NtfSendEvn("修改昵称");
    Close();
}
