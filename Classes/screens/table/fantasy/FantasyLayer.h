#pragma once

#include <array>

#include "GavoCtrl/GavoLayer.h"
#include "screens/table/fantasy/FantasyHand.h"

class CZunButton;
class CZunJoin;
class CZunLyrJoinFantasy;
class CZunLyrTable;
class CZunText;
class FantasyBoard;
class FantasyTimer;

/// Where the player arranges a Fantasy Land deal. It covers its table screen, and can be swiped aside for a look at
/// the table. The buttons are in FantasyControls.cpp.
class CZunLyrAnti final : public CZunLayer {
public:
    /// A made-hand button's tag is this plus its CCrdPoker.
    static constexpr int kMadeHandTags = 1022;

    CZunLyrAnti(CZunLyrTable& table, const CZunJoin& own);
    /// Null when the player has no seat at the table.
    static CZunLyrAnti* create(CZunLyrTable& table);

    /// Brings the layer in, from the side to which it was swiped.
    void MoveInAnti();
    /// Draws the dragged card over everything else.
    void DrawTopNode(engine::Renderer& renderer);

    // News of the players.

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
    void AddOpponents();
    CZunLyrJoinFantasy* GetJoinLyr(int32_t accountId) const;

    Point Beside(Side side) const { return {static_cast<float>(side) * width(), 0}; }
    void Leave(Action exit);
    void NtfShowMngBTN(bool show);
    void OnTouchCrdNdEnd();
    void OnTouchSelfEnd(const Touch& touch);

    /// The server takes this arrangement when the time runs out.
    void SubmitTempPick();
    /// Mirrors the arrangement onto the own seat.
    void AddPickedCrdToTable();

    void AddRowButtons();
    void AddHandButtons();
    void AddMadeHandButtons();
    /// Shows the arrangement as it now is.
    void RefItems();
    void EnablePokerBTN();
    void RefScoreTxt();

    void OnClickGrp() { Sort(FantasyHand::Order::BySuit); }
    void OnClickNum() { Sort(FantasyHand::Order::ByNumber); }
    void Sort(FantasyHand::Order order);
    void OnClickAuto(CZunButton* button);
    void OnClickRow(RowId row);
    void OnClickCancle(RowId row);
    void QuickPickCrd();
    void OnClickfinish();

    CZunLyrTable& table_;
    FantasyHand arrangement_;
    Side exit_side_ = Side::None;
    bool holds_touch_ = false;

    FantasyBoard* board_ = nullptr;
    FantasyTimer* timer_ = nullptr;
    CZunLyrJoinFantasy* left_player_ = nullptr;
    CZunLyrJoinFantasy* right_player_ = nullptr;
    Sprite* title_ = nullptr;
    CZunText* score_ = nullptr;
    CZunButton* by_suit_ = nullptr;
    CZunButton* by_number_ = nullptr;
    CZunButton* confirm_ = nullptr;
    std::array<CZunButton*, kRowCount> undo_{};
};
