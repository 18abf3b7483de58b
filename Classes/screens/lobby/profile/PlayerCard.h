#pragma once

#include <vector>

#include "protocol/wire/LobbyMessages.h"
#include "stage/EventManager.h"
#include "stage/PopupLayer.h"

class CZunButton;
class CZunEditor;
class CZunText;
class RoundAvatar;
struct CZnViewDT;

/// A player's profile: the own one, with the ways to change it, or the one that the server last sent.
class CZunLyrUserInfo final : public PopupLayer, private EventObserver {
public:
    static CZunLyrUserInfo* createMyself();
    /// Shows g_ViewDT. Screens call ViewPlayer, which asks the server for it.
    static CZunLyrUserInfo* createOthers();
    static CZunLyrUserInfo* Find();

    // The own player has changed. These leave another player's card alone.
    void RefNickName();
    void RefDynamicValue() override;
    void RefAntiReturn() override;
    void RefMyIcon();

private:
    enum Child { kWatchList = 1042 };

    /// The parts of the own card that change; all null on another player's.
    struct OwnParts {
        RoundAvatar* avatar = nullptr;
        CZunText* nickname = nullptr;
        CZunButton* amend = nullptr;
        Node* coins = nullptr;
        Node* beans = nullptr;
        CZunEditor* signature = nullptr;
    };

    bool init() override;
    void onEventDone(const GameEvent& event) override;
    void OnClosed() override { PostSignToSever(); }

    void IntJoinMyself();
    void IntJoinOther();
    /// Starts afresh with what both cards show.
    void Fill(const CZnViewDT& player, std::string_view title);
    RoundAvatar* AddAvatar(std::string_view file);
    CZunText* AddNickname(std::string_view nickname);
    Node* AddPurse(std::string_view icon, float y, int64_t amount);
    void AddEditorBox();
    void PostSignToSever() const;

    // PlayerCardButtons.cpp
    void AddOwnButtons();
    void ShowSureButton(bool isFriend);
    static void OnClickMyIcon();
    void ChangeAmend();
    void MineGame();
    void OnClickPokerHis();
    void DreamBox();
    void ShareBest();
    void AddFriend();
    void RemoveFriend();
    void GiftFriend();
    void TrackFried() const;
    void ShowWatchList(const std::vector<COneMyJn>& tables);
    // No button of the card leads to these at present.
    void Invitation();
    void ChatFriend();
    void GameAward();
    void OnClickChangeAcc();

    int account_id_ = 0;
    OwnParts own_;
};
