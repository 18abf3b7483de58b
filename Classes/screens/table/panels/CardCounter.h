#pragma once

#include <array>

#include "GavoCtrl/Clip.h"
#include "model/rules/Card.h"

class CZnUsedCrd;
class CZunLyrTable;

/// Shows which of the 52 cards the player has not seen yet in this hand, and how many those are in each suit.
/// It folds away to the right, leaving the counts in sight as its tab.
class CZunLyrRightCard final : public CZunClip {
public:
    explicit CZunLyrRightCard(CZunLyrTable& table) : table_(table) {}
    static CZunLyrRightCard* create(CZunLyrTable& table) { return engine::create<CZunLyrRightCard>(table); }

    /// Goes through the table's cards afresh.
    void Judge();
    /// Lights every card.
    void ResetRight();
    bool IsLit(const CZnCard& card) const;
    int Remaining(CCrdGrp suit) const;

    /// Opens the counter for a new deal, unless the player folded it away.
    void AutoMoveIn();
    /// Folds the counter away; without `mayOpen` its tab does nothing until the next AutoMoveIn.
    void AutoMoveOut(bool mayOpen);
    bool IsOpen() const { return open_; }

    bool touchBegan(const Touch& touch) override;

private:
    static constexpr size_t kSuitCount = 4;

    bool init() override;
    void FillGreyNum();
    void initContent();
    /// Null for what is no card.
    CZnUsedCrd* MarkOf(const CZnCard& card) const;
    void lightNode(const CZnCard& card);
    void FullNum();

    bool IsResting() const;
    /// Out of the screen's edge, and back into it.
    void MoveOut();
    void MoveIn();
    void OnClickExpand();

    CZunLyrTable& table_;
    CZunLayer* drawer_ = nullptr;
    std::array<Node*, kSuitCount> counts_{};
    float opening_seconds_ = 0;  // it slides only once the player has used the tab
    bool open_ = false;
    bool closed_by_player_ = false;
    bool may_open_ = true;
};
