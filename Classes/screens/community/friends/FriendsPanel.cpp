/*
 * Joins the friend list, the search, the conversation and the overlays into one panel. A touch on
 * a row, an operation button or the search sends a request and notes in wants_popup_ or searched_
 * what it was for; OnProfile reads these flags when the answer is there. The conversation and the
 * popup both take their player from g_ViewDT, so neither may open before that profile has come.
 * Rebuilding the list resets the right side to the hint.
 */
#include "screens/community/friends/FriendsPanel.h"

#include "GavoCtrl/helpers/Fit.h"
#include "GavoCtrl/input/Editor.h"
#include "GavoCtrl/scroll/View.h"
#include "GavoCtrl/text/Labels.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/client/AccountSenders.h"
#include "protocol/client/CommunitySenders.h"
#include "screens/Screen.h"
#include "screens/community/chat/ChatRow.h"
#include "screens/community/chat/Conversation.h"
#include "screens/community/friends/PlayerPopup.h"
#include "screens/community/friends/PlayerRow.h"
#include "screens/community/friends/SearchResults.h"
#include "screens/community/rooms/WatchList.h"

namespace {

// Shared by the conversation and the hint, which take turns there.
constexpr Point kRightSide{468, 55};
constexpr Point kOverlayCorner{460, 70};
constexpr int kOverlayZ = 300;
constexpr int kPopup = 1020;
constexpr int kUnreadDot = 1041;
constexpr int kWatchList = 1042;

}  // namespace

CZunLyrVisitFri* CZunLyrVisitFri::create() {
    auto* panel = engine::create<CZunLyrVisitFri>();
    // The panel has by now been filled from what the store holds; UpdatefriendLyr rebuilds it when
    // the list changes.
    CZnCSReqDT::PostToSever(DataSet::Friends);
    return panel;
}

bool CZunLyrVisitFri::init() {
    EventManager::sharedEventManager()->addObserver(this);
    SetBlocked(false);
    AddFrame();
    AddBackButton();
    title_ = AddTitle("ImgTxt/text_myfriend.png");
    const Node* caption = Add(OutlinedText("我的ID:", 24)).At(116, 557, anchor::kLeft).Z(5);
    Add(OutlinedText(std::to_string(GetMasterID()), 24)).At(caption->bounds().right() + 6, 557, anchor::kLeft).Z(5);

    AddSearchLine();
    AddLists();
    Add(Picture("SmallImg/bkg_Gongyong_line.png")).At(463, 287).Z(2);
    AddHint();
    conversation_ = Add(engine::create<Conversation>()).At(kRightSide).Z(3);
    // Must follow the parts above: it fills the list, closes the conversation and writes the hint.
    InitAllfrnd();
    return true;
}

void CZunLyrVisitFri::AddSearchLine() {
    Add(Picture("SmallImg/bkgCheck.png")).CornerAt(105, 466).Z(2);
    search_field_ = Add(CZunEditor::create("        输入ID或昵称", Getfont(), 25)).Z(3);
    search_field_->filter = {.maxCharacters = 10};
    search_field_->setAlignment(HAlign::Center, VAlign::Center);
    search_field_->SetEditRect({112, 466, 284, 50});
    Add(Button({60, 50}, "SmallImg/imgSearch.png"))
        .At(397, 466)
        .Z(3)
        .OnClick({this, &CZunLyrVisitFri::SearchFriendByNm});
}

void CZunLyrVisitFri::AddLists() {
    const auto addList = [this] { return Add(CZunView::create({334, 385})).At(115, 65).Z(3); };
    Add(Picture("SmallImg/bkg_friend_left.png")).CornerAt(105, 57).Z(2);
    list_ = addList();
    blacklist_ = addList().Hidden();
    blacklist_title_ = AddTitle("ImgTxt/txt_blacklist.png").Hidden();
}

// For the first tab there is no earlier one to release. The blacklist lies at the same place as
// the friend list, so one is hidden when the other shows.
void CZunLyrVisitFri::OnClickFriendTab(CZunButton* tab) {
    if (pressed_tab_) pressed_tab_->ChangeSelect(false);
    pressed_tab_ = tab;
    tab->ChangeSelect(true);
    title_->setVisible(true);
    list_->setVisible(true);
    blacklist_title_->setVisible(false);
    blacklist_->setVisible(false);
}

void CZunLyrVisitFri::AddHint() {
    hint_ = Add(Group({565, 460})).At(kRightSide).Z(2);
    AddTo(hint_, Picture("BigBkg/imgWoman.png")).At(140, -7, anchor::kBottom).Scale(0.75f);
    const Node* bubble = AddTo(hint_, MakeBubble(ChatSide::Received, 264)).At(245, 290);
    hint_text_ = AddTo(hint_, BoxedText({}, 22, {320, 50}, HAlign::Center, VAlign::Center, color::kBlack))
                     .At(bubble->bounds().center() + Point(8, 0));
}

void CZunLyrVisitFri::InitAllfrnd() {
    // The choice refers to a row of the list, so it is dropped before the rows are.
    selected_row_ = {};
    list_->ResetView();
    for (const CZnfrnDB& player : g_pDTMng->friends) {
        if (player.type != CfrnType::Friend && player.type != CfrnType::Stranger) continue;
        list_->AddViewCell(MakeRow(player));
        // The row must be in the list already, since MarkUnread looks it up there by account id.
        MarkUnread(player.accountId, g_pDTMng->GetAccUrdChatFLV(player.accountId));
    }
    list_->NtfLayoutCell2();

    CloseChat();
    hint_->setVisible(true);
    hint_text_->SetTextValueW(g_pDTMng->friends.empty() ? "亲，您还没有好友哦！" : "点击左侧好友才能聊天哦！");
}

CZunCell* CZunLyrVisitFri::MakeRow(const CZnfrnDB& player) {
    // Copied for the button's callback, which runs long after this call, when the reference to the
    // player may no longer hold.
    const int id = player.accountId;
    CZunCell* row = MakePlayerRow({.accountId = id,
                                   .iconId = player.iconId,
                                   .online = player.flags.Has(CAcf::Online),
                                   .selectedGround = "BtnImg/btn_friendlist10.png",
                                   .buttonX = 265,
                                   .width = 335,
                                   .onTouch = {this, &CZunLyrVisitFri::JudgePlayer},
                                   .onButton = {this, [this, id] { OnClickPopBox(id); }}});
    // A long name is narrowed so that it keeps clear of the operation button.
    constexpr float kNameMiddle = 184;
    // The name is centred at 184 and the button starts at 265, which leaves 81 on each side: 162
    // in all, from 103 to 265.
    ShrinkToWidth(row->Add(OutlinedText(Verbatim(player.nickname), 23)).At(kNameMiddle, 42, anchor::kCenter).Z(3),
                  2 * (265 - kNameMiddle));
    row->Add(Picture(GetXingBieImg(player.flags))).CornerAt(55, 8).Z(3);
    return row;
}

// Does nothing for a player without a row. The old dot is removed first, so several unread lines
// in a row still give one dot.
void CZunLyrVisitFri::MarkUnread(int accountId, bool unread) {
    CZunCell* row = list_->GetCellByUDTi(accountId);
    if (!row) return;
    row->removeChildByTag(kUnreadDot);
    if (unread) row->Add(Picture("SmallImg/Number02.png")).CornerAt(3, 54).Scale(0.85f).Z(4).Tag(kUnreadDot);
}

// When PostToSever returns true, the conversation opens at once from g_ViewDT. Otherwise it opens
// in OnProfile, which finds wants_popup_ cleared; the flag is therefore set before the request.
void CZunLyrVisitFri::JudgePlayer(CZunCell* row) {
    wants_popup_ = false;
    if (CZnCSView::PostToSever(GavoGetUDT(row))) InitChatList();
    selected_row_.Choose(row);
}

void CZunLyrVisitFri::OnClickPopBox(int accountId) {
    wants_popup_ = true;
    searched_ = false;
    if (CZnCSView::PostToSever(accountId)) MessBoxList(accountId);
}

// Open search results come first: they get the profile if a search asked for it, and otherwise
// nothing happens. Without them the latest touch decides, so a row touched after an operation
// button leads to the conversation, not to the popup.
void CZunLyrVisitFri::OnProfile() {
    if (auto* results = FindScreen<CZunLyrfndResult>(StageTag::SearchResults)) {
        if (searched_) results->OnProfile();
    } else if (wants_popup_) {
        MessBoxList(g_ViewDT->accountId);
    } else {
        InitChatList();
    }
}

bool CZunLyrVisitFri::WantsPlayerCard() const {
    return popup_ && popup_->WantsPlayerCard();
}

// Reached from a touched row and from the popup's message button. The unread dot goes because Open
// has just made the stored lines read.
void CZunLyrVisitFri::InitChatList() {
    hint_->setVisible(false);
    conversation_->Open(g_ViewDT->accountId, g_ViewDT->nickname);
    MarkUnread(g_ViewDT->accountId, false);
}

void CZunLyrVisitFri::CloseChat() {
    conversation_->Close();
}

void CZunLyrVisitFri::MessBoxList(int accountId) {
    // A popup that has been taken off the panel may still exist for a while, so having a parent is
    // what counts as open.
    if (popup_ && popup_->parent()) return;
    popup_ = Add(CZunLyrOperationFrame::create(accountId)).At(kOverlayCorner).Z(kOverlayZ).Tag(kPopup);
}

// The partner is the receiver of an own line and the sender of any other. For player 5 talking
// with 9, both 5 to 9 and 9 to 5 ask for a conversation with 9. An own line that is not drawn
// marks no row.
bool CZunLyrVisitFri::ShowLiveMessage(const CZnChatF& message) {
    const bool own = message.chat.senderId == GetMasterID();
    if (conversation_->IsWith(own ? message.receiverId : message.chat.senderId)) {
        conversation_->AddMsgCell(message.chat);
        return true;
    }
    if (!own) MarkUnread(message.chat.senderId, true);
    return false;
}

void CZunLyrVisitFri::SearchFriendByNm() {
    constexpr float kLockSeconds = 4.5f;
    after(kLockSeconds, [this] { search_locked_ = false; });
    // Sets the lock and reads its former state in one step: the first press gets false and goes
    // on, while a press during the lock gets true and stops here.
    if (std::exchange(search_locked_, true)) return;

    const std::string& text = search_field_->GetText();
    if (text.empty()) return NtfShowTipsW("输入错误");
    NtfBeginWait("正在查找 ...", 10);
    // The input may be an id or a nickname, so it goes out both as a number and as text.
    CZnCSfind::PostToSever(String2Int(text), text);
    searched_ = true;
}

void CZunLyrVisitFri::OnClickBack() {
    // Opening a conversation makes lines read without telling the stage, so its count is brought
    // up to date on leaving.
    g_stage->UpdateOffChatNum();
    g_stage->PopLayer();  // The search results first, when they are open.
}

void CZunLyrVisitFri::onEventDone(const GameEvent& event) {
    // Null for every other kind of event, which this panel ignores.
    const auto* seated = std::get_if<SeatedTables>(&event);
    // A player card over this screen has asked for the tables itself, and lists them itself.
    if (!seated || g_stage->GetTop() == FindScreen(StageTag::PlayerCard)) return;
    NtfEndWait();
    Add(CZunLyrWatchList::create(*seated->tables)).At(kOverlayCorner).Z(kOverlayZ).Tag(kWatchList);
}
