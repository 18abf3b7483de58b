#pragma once

#include "screens/table/fantasy/FantasyPanel.h"

class CZunJoin;
class CZunLyrJoinFantasy;
class CZunLyrTable;
class FantasyTimer;

/// Where the player arranges a Fantasy Land deal. It covers its table screen, and can be swiped aside for a look at
/// the table.
class CZunLyrAnti final : public FantasyPanel {
public:
    CZunLyrAnti(CZunLyrTable& table, const CZunJoin& own);
    /// Null when the player has no seat at the table.
    static CZunLyrAnti* create(CZunLyrTable& table);

    /// Brings the layer in, from the side to which it was swiped.
    void MoveInAnti();
    /// Draws the dragged card over everything else.
    void DrawTopNode(engine::Renderer& renderer);

    /// Confirms a complete arrangement, and closes the layer over any other without a tip.
    void OnAutoPick();

    // News of the players.

    /// Shows the others' rows and all timers as the table's model has them.
    void RefPlayers();
    void UpdateAntiPickTimer(const CZunJoin& join);
    void ShowPicked1(const CZunJoin& join);
    void AntiPickOver(int32_t accountId);

    void NtfEnterScene() override;
    /// Only hides the layer; the table removes it.
    void NtfExitScene() override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    enum class Side { Left = -1, None, Right };

    bool init() override;
    CZunLyrJoinFantasy* GetJoinLyr(int32_t accountId) const;

    Point Beside(Side side) const { return {static_cast<float>(side) * width(), 0}; }
    void Leave(Action exit);
    void NtfShowMngBTN(bool show);
    void OnTouchSelfEnd(const Touch& touch);
    void OnTouchCrdNdCanceled();

    /// The server takes this arrangement when the time runs out.
    void SubmitTempPick() override;
    /// Mirrors the arrangement onto the own seat.
    void AddPickedCrdToTable() override;

    void OnClickfinish() override;

    CZunLyrTable& table_;
    Side exit_side_ = Side::None;
    bool holds_touch_ = false;

    FantasyTimer* timer_ = nullptr;
    CZunLyrJoinFantasy* left_player_ = nullptr;
    CZunLyrJoinFantasy* right_player_ = nullptr;
};
