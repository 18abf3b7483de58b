#pragma once

#include <array>
#include <optional>

#include "GavoCtrl/GavoLayer.h"
#include "screens/table/fantasy/FantasyHand.h"

class CZunButton;
class CZunText;
class FantasyBoard;

/// A Fantasy Land deal with the buttons that help to arrange it. It knows no table: the real one and the tutorial's
/// each say what becomes of the arrangement.
class FantasyPanel : public CZunLayer {
public:
    /// A made-hand button's tag is this plus its CCrdPoker.
    static constexpr int kMadeHandTags = 1022;

protected:
    static constexpr float kPopScale = 0.01f;

    explicit FantasyPanel(std::span<const CZnPickH> deal) : arrangement_(deal) {}
    bool init() override;

    /// Called when the player has changed the rows.
    virtual void SubmitTempPick() {}
    /// Called when the rows should also show on the table behind the board.
    virtual void AddPickedCrdToTable() {}
    virtual void OnClickfinish() = 0;

    /// Lets go of the dragged card.
    void OnTouchCrdNdEnd();
    /// Stops going through the ways of a made hand.
    void ReleaseGroup();
    /// Ends the arranging; or, while a place is still open, says so and answers false.
    bool Finish();

    FantasyHand arrangement_;
    FantasyBoard* board_ = nullptr;

private:
    void AddRowButtons();
    void AddHandButtons();
    void AddMadeHandButtons();
    /// Shows the arrangement as it now is.
    void RefItems();
    void EnablePokerBTN();
    /// The title shows while no card is placed.
    void ShowAntiTxt(bool show) { title_->setVisible(show); }
    /// Whether the row has anything to undo.
    bool ShowCancleBtn(RowId row) const { return !arrangement_.Row(row).empty(); }
    /// The rows' royalties; none for a foul.
    std::optional<int> GetCurScore() const;
    void RefScoreTxt();

    void OnClickGrp() { Sort(FantasyHand::Order::BySuit); }
    void OnClickNum() { Sort(FantasyHand::Order::ByNumber); }
    void Sort(FantasyHand::Order order);
    void OnClickAuto(CZunButton* button);
    void OnClickRow(RowId row);
    void OnClickCancle(RowId row);
    void QuickPickCrd();

    Sprite* title_ = nullptr;
    CZunText* score_ = nullptr;
    CZunButton* by_suit_ = nullptr;
    CZunButton* by_number_ = nullptr;
    CZunButton* confirm_ = nullptr;
    std::array<CZunButton*, kRowCount> undo_{};
};
