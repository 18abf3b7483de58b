#pragma once

#include <span>

#include "GavoCtrl/GavoLayer.h"
#include "model/rules/Scoring.h"
#include "screens/table/cards/CardBoard.h"

class CGavoHelpTable;
class CZunJoin;
class SeatHead;

/// A seat of the lesson's table. It holds no model: the lesson puts the cards in, and says which of them may move.
class CZunHelpSeat final : public CZunLayer {
public:
    explicit CZunHelpSeat(CZnSeatId id) : id_(id) {}
    static CZunHelpSeat* create(CZnSeatId id) { return engine::create<CZunHelpSeat>(id); }

    CZunNdPoker& GetPokerNd(RowId row) const { return *rows_.at(RowIndex(row)); }
    SeatHead& Head() const { return *head_; }

    // Dealing.

    /// Backs fly to the right seat, and stay until RemoveTempDealCrd.
    void RunDealRightAnima(int count);
    /// Backs fly to the own seat.
    void RunDealDownAnima(int count);
    void RemoveTempDealCrd() { backs_->removeAllChildren(); }
    /// Turns the own cards over: five in the bottom row, fewer in the hand.
    void ShowHelpHandBtm(std::span<const CZnCard> cards);
    /// Lays the cards face up in the row, from the slot with that index on.
    void Lay(RowId row, int firstIndex, std::span<const CZnCard> cards);

    // What may move.

    /// The slot at the index gets the flag, and the row's other slots its opposite.
    void EnableSomeCrd(RowId row, int index, bool enable);
    void LockSomeNodeCrd(RowId row, bool unlock);
    void LockAll() { board_.LockAll(); }
    /// The number of the row's cards that may be picked up.
    int GetPokerNum(RowId row) const { return GetPokerNd(row).GetPickCount(); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    // What the lesson's script has no use for at present, in LessonSeatSpare.cpp.

    /// Three or five backs, as another player's hand shows; the same for the left, the right and a watched seat.
    void AddViewHandNode(int count);
    void InitPickedCard(const CZunJoin& join);
    void RefPickAntiCrds(std::span<const CZnPickCrd> rows);
    void ClearHandCard();
    void ClearPickedCard();
    /// Takes away the cards that may still be moved.
    void ClearCurPickUp();
    bool IsAllTurned() const;
    void LockBotomThreeCrd();
    /// Draws the dragged card once more, over all else.
    void DrawTopNode(engine::Renderer& renderer);
    static void AddRemoveAction(Node* node, float seconds);

private:
    bool init() override;
    CGavoHelpTable* GetParent() const;
    void FlyBack(int index, Size size, Action flight);

    CZnSeatId id_;
    SeatHead* head_ = nullptr;
    CardBoard::RowNodes rows_{};
    CardBoard board_;
    Node* backs_ = nullptr;
};
