/*
 * Ties the friends panel to the stage and to arriving chat. Code elsewhere reaches the panel
 * through the static finders, which look the screen up by its tag and give null when there is
 * none. An arriving line is first offered to the open panel and then stored, whether or not it was
 * drawn.
 */
#include "screens/community/friends/Friends.h"

#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "screens/community/friends/FriendsPanel.h"
#include "stage/Screens.h"

CZunLyrAddFriend* CZunLyrAddFriend::create() {
    return OpenScreen<CZunLyrAddFriend>(StageTag::Friends);
}

bool CZunLyrAddFriend::init() {
    panel_ = Add(CZunLyrVisitFri::create()).Z(11);
    return true;
}

void CZunLyrAddFriend::OnClickBack() {
    g_stage->PopLayer();
}

CZunLyrVisitFri* CZunLyrAddFriend::FindPanel() {
    const auto* screen = FindScreen<CZunLyrAddFriend>(StageTag::Friends);
    return screen ? screen->panel_ : nullptr;
}

CZunLyrVisitFri* CZunLyrAddFriend::FindOpenPanel() {
    const auto* screen = FindOpenScreen<CZunLyrAddFriend>(StageTag::Friends);
    return screen ? screen->panel_ : nullptr;
}

void CZunLyrAddFriend::UpdatefriendLyr() {
    // The rebuild also closes an open conversation and brings the hint back.
    if (CZunLyrVisitFri* panel = FindPanel()) panel->InitAllfrnd();
}

void RecvWorldChatVisFri(const CZnChatF& message) {
    // A screen that is shrinking away still shows its conversation, but the player no longer reads it.
    CZunLyrVisitFri* panel = CZunLyrAddFriend::FindOpenPanel();
    const bool shown = panel && panel->ShowLiveMessage(message);
    const bool own = message.chat.senderId == GetMasterID();
    // Stored after the panel had its chance, because only then is it known whether the player saw
    // the line. An own line counts as read even when no conversation shows it.
    g_pDTMng->chat.push_back({.receiverId = message.receiverId, .chat = message.chat, .read = shown || own});
    // Comes after the line is stored, so that the stage can take it into account.
    if (g_stage) g_stage->UpdateOffChatNum();
}
