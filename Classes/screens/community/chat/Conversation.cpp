/*
 * Runs the talk with one partner: draws its lines, takes input and sends it. Open sets the
 * partner, and the other methods work on that id until the next Open. Lines come from the data
 * store when the talk opens and through AddMsgCell when they arrive live; both ways end in
 * AddMsgoffline, which makes the rows. Typed text and picked expressions go out by the same
 * message, and sending draws nothing itself.
 */
#include "screens/community/chat/Conversation.h"

#include "GavoCtrl/input/Editor.h"
#include "GavoCtrl/scroll/View.h"
#include "GavoCtrl/text/Labels.h"
#include "config/Lookups.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/client/CommunitySenders.h"
#include "protocol/client/RelayedSenders.h"
#include "screens/Screen.h"
#include "screens/community/chat/ChatRow.h"
#include "screens/community/chat/ExpressionPicker.h"

bool Conversation::init() {
    setSize(Add(Picture("SmallImg/bkg_friend_chat.png")).CornerAt(0, 0)->size());
    SetBlocked(false);
    setVisible(false);
    AddHeader();
    lines_ = Add(CZunView::create({556, 257})).At(4, 94);
    AddInputLine();
    return true;
}

void Conversation::AddHeader() {
    const Point middle(width() / 2, 438);
    Add(Picture("SmallImg/bkg_playChatName.png")).At(middle, anchor::kRight);
    Add(Picture("SmallImg/bkg_playChatName.png")).At(middle, anchor::kLeft).FlipX();
    name_ = Add(OutlinedText({}, 22)).At(middle, anchor::kCenter);

    constexpr float kRowY = 390;  // High enough that the open expression picker leaves the badge readable.
    // The badge and the stranger button share one spot; ShowRelation decides which of them shows.
    friend_badge_ = Add(Picture("BtnImg/btn_add_friend01.png")).At(14, kRowY, anchor::kLeft);
    AddTo(friend_badge_, OutlinedText("普通好友", 24, {158, 228, 90}, {0, 72, 14})).Centered();
    stranger_button_ = Add(Button("BtnImg/btn_add_friend01.png"))
                           .At(14, kRowY, anchor::kLeft)
                           .PlainCaption("陌生人", 24, color::kRed)
                           .OnClick({this, &Conversation::OnClickAdd});

    CZunButton* add = Add(Button("BtnImg/btn_friendChat01.png", "BtnImg/btn_friendChat02.png"))
                          .At(146, kRowY, anchor::kLeft)
                          .OnClick({this, &Conversation::OnClickAdd});
    add->AddImgLabel("BtnImg/btn_friend_add.png");
    add_button_ = add;
    Add(Button("BtnImg/btn_friendChat02.png"))
        .At(width() - 14, kRowY, anchor::kRight)
        .OnClick({this, &Conversation::OnClickClear})
        ->AddImgLabel("BtnImg/btn_dustbin.png");
}

void Conversation::AddInputLine() {
    constexpr float kRowY = 46;
    Add(Button("BtnImg/btn_friendface01.png", "BtnImg/btn_friendface02.png"))
        .At(8, kRowY, anchor::kLeft)
        .OnClick({this, &Conversation::OnClickExpressionBtn});
    Add(Picture("SmallImg/bkg_friendchat03.png")).At(61, kRowY, anchor::kLeft).Stretch({390, 48});

    field_ = Add(CZunEditor::create("聊天内容", Getfont(), 25)).Tint(color::kBlack);
    field_->filter = {.maxCharacters = 24};
    field_->setAlignment(HAlign::Left, VAlign::Center);
    field_->SetEditRect({71, kRowY - 24, 372, 48});
    field_->AttachHandler({this, &Conversation::OnReturnKey});

    Add(Button("BtnImg/btn_friend_send01.png", "BtnImg/btn_friend_send02.png"))
        .At(454, kRowY, anchor::kLeft)
        .PlainCaption("发送")
        .OnClick({this, &Conversation::OnClickSendBtn});
}

void Conversation::Open(int partnerId, std::string_view nickname) {
    partner_id_ = partnerId;
    setVisible(true);
    name_->SetTextValueW(Verbatim(nickname));
    ShowRelation();
    lines_->ResetView();
    // Asked before GetChatByID, which turns this partner's unread lines into read ones and would
    // leave none to find here.
    if (g_pDTMng->GetAccUrdChatFLV(partnerId)) CZnCSOffChatR::PostToSever(partnerId);
    GetChatByID(partnerId);
}

void Conversation::Close() {
    setVisible(false);
    field_->DisactiveInput();
    // The picker hangs on the parent, so hiding the conversation would leave it on the screen. It
    // may have closed by itself before this, hence the weak pointer.
    if (picker_) picker_->removeFromParent();
}

// A partner who is neither friend nor stranger gets no badge and no add button. Nothing refreshes
// this during a talk: when the friend list changes, the panel rebuilds its rows and closes the
// conversation.
void Conversation::ShowRelation() {
    const bool stranger = g_pDTMng->IsfrndOf(partner_id_, CfrnType::Stranger);
    friend_badge_->setVisible(g_pDTMng->IsfrndOf(partner_id_, CfrnType::Friend));
    stranger_button_->setVisible(stranger);
    add_button_->setVisible(stranger);
}

// Splits the unread lines by partner, appends his to the read ones, draws his whole talk and
// stores both lists back. With A1 read and B1, A2 unread, opening A draws A1 and A2, and leaves
// only B1 unread.
void Conversation::GetChatByID(int partnerId) {
    ChatList read = g_pDTMng->GetReadMsgLst();
    ChatList stillUnread;
    for (CZnChatFLV& line : g_pDTMng->GetUrdMsgLst()) {
        line.read = line.Involves(partnerId);
        (line.read ? read : stillUnread).push_back(line);
    }
    for (const CZnChatFLV& line : read) {
        if (line.Involves(partnerId)) AddMsgoffline(line.chat);
    }
    g_pDTMng->RefChatFlvLst(std::move(read), std::move(stillUnread));
    lines_->NtfLayoutCell4();
}

// Adds rows without laying them out, so that a whole history needs one layout; the caller does
// that afterwards. An own line is accepted without a look at its receiver, so callers must pass
// only own lines that belong to this talk.
void Conversation::AddMsgoffline(const CZnChatA& chat) {
    const bool own = chat.senderId == GetMasterID();
    if (!own && chat.senderId != partner_id_) return;
    lines_->AddCellBack(MakeChatRow(chat, own ? ChatSide::Own : ChatSide::Received, lines_->width()));
    if (!own && HaveRiskWords(chat.text.View())) lines_->AddCellBack(MakeRiskRow(lines_->width()));
}

void Conversation::AddMsgCell(const CZnChatA& chat) {
    AddMsgoffline(chat);
    lines_->NtfLayoutCell4();
}

bool Conversation::CheckMayWrite() const {
    const bool listed = g_pDTMng->Hasfrnd(partner_id_);
    if (!listed) NtfShowTipsW("只有添加好友才能发消息哦");
    return listed;
}

// A check that fails leaves the text in the field, where the player can correct it; the field is
// emptied only after sending.
void Conversation::OnClickSendBtn() {
    if (!CheckMayWrite()) return;
    const std::string text = field_->GetText();
    if (text.empty()) return NtfShowTipsW("无法发送空消息，请输入聊天内容！");
    if (HaveShildWords(text)) return ShowRedTip("输入内容含有不合法字符，请重新输入");
    // The line is drawn when the server relays it back.
    CMsgChaFrnd::PostToSever(partner_id_, text);
    field_->setText({});
}

void Conversation::OnReturnKey() {
    if (field_->GetText().empty()) return;
    NtfPlayDefBtnSnd();
    OnClickSendBtn();
    // Keeps the input open for the next line, also when this one was refused.
    field_->ActiveInput();
}

void Conversation::OnClickExpressionBtn() {
    if (!CheckMayWrite()) return;
    // On the whole panel, so that a touch anywhere beside the picker closes it.
    CZunLyrExpression* picker = CZunLyrExpression::create({this, &Conversation::OnClickExpression});
    constexpr int kPickerInPanel = 1008;
    // The position counts from the panel's corner, not from this node's: with the conversation at
    // (468, 55), it is (10, 99) in here.
    picker_ = AddTo(parent(), picker).At(478, 154).Z(100).Tag(kPickerInPanel).get();
    picker->NtfEnterScene();
}

void Conversation::OnClickExpression(ExpressionPicker* picker) {
    NtfPlayDefBtnSnd();
    CMsgChaFrnd::PostToSever(partner_id_, picker->GetExpressionW());
}

// The stored lines go as well as the drawn ones, since the next Open would otherwise draw them
// again.
void Conversation::OnClickClear() {
    lines_->ResetView();
    g_pDTMng->RemoveOffChatFLV(partner_id_);
    lines_->NtfLayoutCell4();
}

void Conversation::OnClickAdd() {
    CZnCSfrndOp::PostToSever(FriendOp::AddFromChat, partner_id_);
}
