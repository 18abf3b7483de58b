/*
 * Carries typed text from the input line to the subclass. The enter key and the send button both
 * end in OnClickSendBtn, which checks the text, clears the line and calls Send.
 */
#include "screens/table/chat/ChatPanel.h"

#include "GavoCtrl/input/Editor.h"
#include "config/Lookups.h"
#include "model/store/DataStore.h"
#include "screens/Screen.h"
#include "screens/table/chat/ChatRules.h"

bool TableChatPanel::touchBegan(const Touch& touch) {
    if (!isVisible()) return false;
    if (!IsBlocked() && !CZunLayer::touchBegan(touch)) NtfExitScene();
    // A visible panel claims the touch even when it closes.
    return true;
}

void TableChatPanel::AddEditorBox(const Rect& area, std::string_view placeholder) {
    input_ = Add(CZunEditor::create(placeholder, Getfont(), 18)).Z(20).OnTap({this, &TableChatPanel::OnClickEnter});
    input_->setAlignment(HAlign::Left, VAlign::Center);
    input_->SetEditRect(area);
    input_->filter.maxCharacters = 24;
}

void TableChatPanel::OnClickEnter() {
    if (input_->GetText().empty()) return;
    NtfPlayDefBtnSnd();
    OnClickSendBtn();
    // Send may have closed the panel, and then the input must not be activated again.
    if (!IsClosing()) input_->ActiveInput();
}

void TableChatPanel::OnClickSendBtn() {
    const std::string text = input_->GetText();
    if (IsNoContent(g_pDTMng->GetRunTable(table_id_), text)) return ShowRedTip("请输入聊天内容，无法发送空的内容");
    if (HaveShildWords(text)) return ShowRedTip("输入内容含有不合法字符，请重新输入");
    // Refused text stays in the line for editing.
    input_->setText("");
    Send(text);
}
