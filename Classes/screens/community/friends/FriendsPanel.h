#pragma once

#include "GavoCtrl/Cell.h"
#include "GavoCtrl/Choice.h"
#include "stage/EventManager.h"
#include "stage/PopupLayer.h"

class Conversation;
class CZunEditor;
class CZunLyrOperationFrame;
class CZunText;
class CZunView;
struct CZnChatF;
struct CZnfrnDB;

/// The friend list and the search on the left; on the right a conversation, or else the hostess with a hint.
///
/// Whatever is done with a player starts by asking for his profile, and goes on in OnProfile.
class CZunLyrVisitFri final : public PopupLayer, private EventObserver {
public:
    CZunLyrVisitFri() : PopupLayer(kNoPop) {}
    /// Also asks the server for the friend list.
    static CZunLyrVisitFri* create();

    /// Rebuilds the list from the data store, and closes the conversation.
    void InitAllfrnd();
    /// Opens the conversation with the viewed player.
    void InitChatList();
    void CloseChat();
    /// Opens the operation popup, unless one is open.
    void MessBoxList(int accountId);

    /// The viewed profile is there: does what it was asked for.
    void OnProfile();
    /// Whether the popup has asked for the viewed player's card.
    bool WantsPlayerCard() const;

    /// True when the line was drawn in the open conversation. Any other line from a listed player marks his row.
    bool ShowLiveMessage(const CZnChatF& message);

private:
    bool init() override;
    void AddSearchLine();
    void AddLists();
    void AddHint();
    CZunCell* MakeRow(const CZnfrnDB& player);
    void MarkUnread(int accountId, bool unread);

    void JudgePlayer(CZunCell* row);
    void OnClickPopBox(int accountId);
    void SearchFriendByNm();
    void OnClickBack() override;
    void onEventDone(const GameEvent& event) override;
    /// For a tab that leads back from the blacklist. The panel has no tabs at present, so that list never shows.
    void OnClickFriendTab(CZunButton* tab);

    Node* title_ = nullptr;
    CZunView* list_ = nullptr;
    Node* blacklist_title_ = nullptr;
    CZunView* blacklist_ = nullptr;
    Weak<CZunButton> pressed_tab_;
    CZunEditor* search_field_ = nullptr;
    Node* hint_ = nullptr;
    CZunText* hint_text_ = nullptr;
    Conversation* conversation_ = nullptr;
    Choice<CZunCell> selected_row_;
    Weak<CZunLyrOperationFrame> popup_;

    bool wants_popup_ = false;  ///< Rather than the conversation, when the profile comes.
    bool searched_ = false;
    bool search_locked_ = false;
};
