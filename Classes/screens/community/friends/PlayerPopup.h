#pragma once

#include "screens/community/Overlay.h"

/// The viewed player's short profile, and the five things that can be done with him. Each of them closes it.
class CZunLyrOperationFrame final : public PlayerOverlay {
public:
    explicit CZunLyrOperationFrame(int accountId) : account_id_(accountId) {}
    static CZunLyrOperationFrame* create(int accountId) { return engine::create<CZunLyrOperationFrame>(accountId); }

    bool WantsPlayerCard() const { return wants_player_card_; }

private:
    using Operation = void (CZunLyrOperationFrame::*)();

    bool init() override;
    void AddProfile();
    void AddOperation(std::string_view caption, float y, Operation operation);

    void ShowCard();
    void Write();
    void SendGift();
    void FindTables();
    void AddFriend();
    void RemoveFriend();

    int account_id_;
    bool wants_player_card_ = false;
};
