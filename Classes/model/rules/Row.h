#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/rules/Card.h"

/// The made hands. A smaller code is stronger; None is a row that is incomplete or not yet evaluated.
enum class CCrdPoker : int32_t {
    None,
    RoyalFlush,
    StraightFlush,
    FourKind,
    FullHouse,
    Flush,
    Straight,
    ThreeKind,
    TwoPairs,
    OnePair,
    HighCard,
};

enum class RowId : int32_t { None, Top, Middle, Bottom };

constexpr size_t kTopRowSize = 3;
constexpr size_t kFullRowSize = 5;
constexpr size_t RowSize(RowId id) {
    return id == RowId::Top ? kTopRowSize : kFullRowSize;
}

enum class RowResult { Tie, Win, Loss };

/// One row of a player's cards, with its made hand and royalty.
struct CZnPickCrd {
    CCrdPoker poker = CCrdPoker::None;
    std::vector<CZnPickH> slots;
    RowId id = RowId::None;
    int32_t royalty = 0;
    bool changed = false;  ///< The last SetPoker changed the made hand.

    /// A row of the size that `id` has, holding `cards` from the left. It is not evaluated yet.
    static CZnPickCrd LaidOut(RowId id, std::span<const CZnCard> cards = {});

    /// Resets everything but the slots.
    void Clear();
    /// Replaces the slots with `count` empty ones.
    void clearPick(size_t count);
    void SetPoker(CCrdPoker code);

    /// Whether every slot holds a card.
    bool isCardValid() const;
    int GetRealCount() const;
    int GetHideCount() const;
    /// Whether the slot does not exist or took a card during this deal.
    bool isUsed(int index) const;

    /// Evaluates a complete row that has no made hand yet. It reorders the slots: groups, then kickers, high to low.
    void makeSurePoker();
    /// Evaluates the row and works out its royalty, also when the made hand was known.
    void makePokerScore();

    bool IsStraight() const;
    /// Whether this top row earns Fantasy Land: a pair of queens or better.
    bool IsUpQQ() const;

    // The comparisons read the cards grouped as evaluation orders them, whatever order the slots stand in.
    RowResult IsBig(const CZnPickCrd& other) const;
    bool Is1stBig(const CZnPickCrd& middle) const { return IsBig(middle) == RowResult::Win; }
    bool Is2stBig(const CZnPickCrd& bottom) const { return IsBig(bottom) == RowResult::Win; }

    /// The made hand's label picture; empty without one.
    std::string GetPokerName() const;
    /// "+royalty"; empty without a made hand.
    std::string GetScoreTxt() const;
    void PrintPickCrd() const;
};
