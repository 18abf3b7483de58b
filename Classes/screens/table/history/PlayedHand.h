#pragma once

#include <vector>

#include "GavoCtrl/Engine.h"
#include "model/history/History.h"

class CZunCardNd;

/// One player's cards and scores on a page of the history.
class CZunLyrPokerHis final : public Node {
public:
    CZunLyrPokerHis(bool leftLayout, bool own) : left_layout_(leftLayout), own_(own) {}
    /// For the left seat, or for the own one, whose discards lie beside the rows.
    static CZunLyrPokerHis* createA(bool own) { return engine::create<CZunLyrPokerHis>(true, own); }
    /// For the right seat.
    static CZunLyrPokerHis* createB() { return engine::create<CZunLyrPokerHis>(false, false); }

    void AddPokerDTToUI(const CZunJoinHis& player);
    /// After AddPokerDTToUI. Nothing for a player who sat the round out.
    void AddScoreToUI(const CZunJoinHis& player);
    /// Hides the three rows' cards.
    void RemoveAllPokers();

private:
    bool init() override;
    /// The x that holds in this panel's layout.
    float Either(float left, float right) const { return left_layout_ ? left : right; }
    void AddValues(const CZunJoinHis& player);
    void AddTotal(int score);
    void AddMarks(JoinFlags flags);

    const bool left_layout_;
    const bool own_;
    bool fantasy_ = false;
    std::vector<CZunCardNd*> slots_;  // the rows from the top, then the discards
};
