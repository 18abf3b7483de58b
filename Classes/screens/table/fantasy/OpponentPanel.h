#pragma once

#include <vector>

#include "GavoCtrl/Engine.h"

class CZunCardNd;
class CZunJoin;
class FantasyTimer;

/// Another player's rows and timer, beside the Fantasy Land board.
class CZunLyrJoinFantasy final : public Node {
public:
    explicit CZunLyrJoinFantasy(bool leftLayout) : left_layout_(leftLayout) {}
    /// For the left seat, and for the right one.
    static CZunLyrJoinFantasy* createA() { return engine::create<CZunLyrJoinFantasy>(true); }
    static CZunLyrJoinFantasy* createB() { return engine::create<CZunLyrJoinFantasy>(false); }

    void RefPickCards(const CZunJoin& join);
    /// Thirteen backs: the player is in Fantasy Land too, and has finished.
    void ShowAntiCrdBkg();
    /// Runs the timer while the player has time to place cards, and else stops it.
    void EnablePickTimer(const CZunJoin& join);

    /// The backs of the cards that the player is holding, fanned out below the rows.
    void ShowJoinCard(const CZunJoin& join);
    void ClearHandCard() { held_cards_->removeAllChildren(); }

private:
    enum Child { kVerdict = 1 };

    bool init() override;
    void ShowAntiBustImg(const CZunJoin& join);

    const bool left_layout_;
    std::vector<CZunCardNd*> slots_;
    Node* held_cards_ = nullptr;
    FantasyTimer* timer_ = nullptr;
};
