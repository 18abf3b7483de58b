/*
 * Builds the one-line shout panel and posts its text to the world chat. The base class checks the
 * input before Send, which then closes the panel.
 */
#include "screens/table/chat/ShoutPanel.h"

#include "config/Lookups.h"
#include "model/store/DataStore.h"
#include "protocol/client/RelayedSenders.h"
#include "screens/Screen.h"

namespace {

std::string CostHint() {
    // A player who owns a horn is told that it costs one; the coin price is shown only without it.
    // A missing HORN_GEM entry shows as 0.
    if (g_pDTMng->HasBagItem(CZnItmT::Talk)) return "提示：每次喊话需要小喇叭一个！每次最多喊话24字！";
    const CZnKeyValue1* price = GetValueByKey("HORN_GEM");
    return "提示：每次喊话需要" + GavoNumTransfer(price ? price->number : 0) + "游戏币！每次最多喊话24字！";
}

}  // namespace

bool ShoutPanel::init() {
    setSize({543, 123});
    Add(Picture("SmallImg/bkgWorldChat.png")).Centered().Z(1);
    Add(PlainText(CostHint(), 18, color::kSkyBlue)).At(width() / 2, height() - 8, anchor::kTop).Z(10);
    // Our panel is a plain ground: this well, a little larger than the line, shows where to type.
    Add(Picture("SmallImg/bkgShoutField.png")).CornerAt(16, height() - 93).Z(2);
    AddEditorBox({24, height() - 90, 384, 45}, "喊话内容");
    Add(Button("BtnImg/btn_friend_send01.png", "BtnImg/btn_friend_send02.png"))
        .At(width() - 129, height() - 97)
        .Z(30)
        .Caption("喊 话", 22)
        .OnClick([this] { OnClickSendBtn(); });
    return true;
}

void ShoutPanel::Send(const std::string& text) {
    CMsgChatW::PostToSever(text);
    // One shout per opening: the panel closes as soon as the text is posted.
    NtfExitScene();
    g_GmAnaly->NtfOnEvent("WorldChat");
}
