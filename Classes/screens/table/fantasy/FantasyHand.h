#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/rules/Scoring.h"
#include "model/rules/finder/CardSearch.h"

/// A Fantasy Land deal on its way into three rows: which cards lie where, and which of the others are selected.
/// The rows and the hand never have gaps. Every change of the rows sorts the hand and drops the selection.
class FantasyHand {
public:
    static constexpr size_t kLargestDeal = 16;
    enum class Order { ByNumber, BySuit };

    /// Takes the deal up to its first invalid card.
    explicit FantasyHand(std::span<const CZnPickH> deal);
    FantasyHand(const FantasyHand&) = delete;
    FantasyHand& operator=(const FantasyHand&) = delete;

    size_t DealtCount() const { return cards_.size(); }
    const CardSet& Hand() const { return hand_; }
    const CardSet& Row(RowId id) const { return rows_[RowIndex(id)]; }
    bool HasRoom(RowId id) const { return Row(id).size() < RowSize(id); }
    size_t GetCurPick() const { return cards_.size() - hand_.size(); }
    bool IsComplete() const { return GetCurPick() == kPlacedCardCount; }
    bool IsSecondThirdFull() const { return !HasRoom(RowId::Middle) && !HasRoom(RowId::Bottom); }
    /// The rows as they lie, each card with its index in the deal and in its row.
    Rows CopyToTempPick() const;

    Order CurrentOrder() const { return order_; }
    void Sort(Order order);

    // The selection. Its cards are the raised ones.

    const CardSet& Selection() const { return selection_; }
    void upClickedCard(CZnAnti* card);
    /// Whether the hand can form the made hand.
    bool HasPoker(CCrdPoker poker) const { return !Candidates(poker).empty(); }
    /// Selects a way to form the made hand; asked again, the next way.
    void Suggest(CCrdPoker poker);
    /// The made hand whose ways are being gone through, or None.
    CCrdPoker Suggested() const { return suggested_; }
    /// Stops going through the ways of a made hand.
    void normal_make() { suggested_ = CCrdPoker::None; }
    /// When only the top row is open, selects the best cards for it.
    void UpTreeLargeCrd();

    // Changes of the rows.

    /// Places the selection, which must fit an empty row. If it does not fit beside the row's cards, it replaces them.
    /// The hand is sorted again afterwards, also when nothing was selected.
    void AddPick(RowId id);
    void ClearPick(RowId id);
    /// Fills the rows from the bottom up with the highest cards. Answers whether any card moved.
    bool FillWithHighest();
    void SwapCardNode(CZnAnti* a, CZnAnti* b);
    /// The row must have room.
    void MoveToRow(CZnAnti* card, RowId id);
    void MoveToHand(CZnAnti* card);

private:
    CardSet& PileOf(const CZnAnti* card);
    void Move(CZnAnti* card, CardSet& pile);
    /// The cards that are not placed, highest first.
    CardSet GenHands() const;
    CardGroups Candidates(CCrdPoker poker) const;
    void UpHandCard(CardSet cards);
    void ResetHands() { UpHandCard({}); }

    std::vector<CZnAnti> cards_;  // in the order of the deal; everything below points into it
    std::array<CardSet, kRowCount> rows_;
    CardSet hand_;
    CardSet selection_;
    Order order_ = Order::ByNumber;
    CCrdPoker suggested_ = CCrdPoker::None;
    size_t suggestion_ = 0;
};

inline constexpr RowId kPlacedRows[] = {RowId::Top, RowId::Middle, RowId::Bottom};
