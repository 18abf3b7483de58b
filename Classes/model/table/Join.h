#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/rules/JoinFlag.h"
#include "model/rules/Scoring.h"
#include "model/rules/SeatId.h"
#include "protocol/wire/TableMessages.h"

struct CZnPickArg;

/// What a seat is doing or waiting for; it picks the seat's waiting picture.
enum class SeatWait {
    None = 0,
    NextRound = 1,
    Ready = 4,
    OtherPlayers = 5,
    OtherTables = 6,
    MergingTables = 7,
    Resting = 8,
};

enum class RoundOutcome { Unknown, Draw, Won, Lost };

/// One player at a table.
class CZunJoin {
public:
    int32_t accountId = 0;
    CZnSeatId seat = CZnSeatId::Unassigned;
    uint8_t serverSeat = 0;
    int32_t tableId = 0;
    int32_t ante = 0;  ///< Chips for each point.
    int32_t headIcon = 0;
    std::string nickname;
    JoinFlags flags;

    int32_t previousChips = 0;  ///< Before the last join record or round result.
    int32_t chips = 0;
    int32_t rebuyCost = 0;
    int32_t rebuyCount = 0;

    int32_t dealNumber = 0;  ///< The street that the hand belongs to.
    int32_t seatRound = 0;   ///< The round that the cards belong to.
    int32_t handCount = 0;   ///< Read it through GetHandCount.
    int32_t pickSecondsLeft = 0;
    int32_t pickSecondsTotal = 30;
    Rows rows = EmptyRows();
    std::vector<CZnPickH> hand;  ///< Dealt and not yet placed.
    std::vector<CZnCard> discards;

    int32_t score = 0;  ///< The round's result in points.
    RoundScores scores;
    int32_t royaltySum = 0;  ///< Set by cal_poker_score.

    // Kept for the server; the client gives them no meaning.
    int32_t historyValue1 = 0;
    int32_t historyValue2 = 0;
    int32_t roundValue = 0;

    bool Has(JoinFlag flag) const { return flags.Has(flag); }

    // What the server says.
    void CopyToMe(const CZnJoinDT& record);
    void CopyJnToMe(const CZnJnDT& entry, const CZnJnAllArg& table);
    void CopyResult(const RoundResult& result, int32_t secondsTotal);
    void CopyHandCard(std::span<const CZnCrdDT> cards);
    void CopyDrop(std::span<const CZnCrdDT> cards);
    /// `newHandCards` is raised by the number of cards that the hand holds afterwards.
    void CopyPicked(const CZnPickedArg& pick, int& newHandCards);

    void ClearPick() { rows = EmptyRows(); }
    /// Readies the seat for a new round.
    void Reuse();
    void Clear() { *this = {.pickSecondsTotal = pickSecondsTotal}; }
    /// Takes the cards that lie in a row out of the hand.
    void ClearHandIfPick();

    bool IsRealSelf() const;
    /// Whether the player takes part in this hand.
    bool IsRealPlay() const { return Has(JoinFlag::InHand) && !Has(JoinFlag::OutOfHand); }
    SeatWait GetMyState() const;
    RoundOutcome GetResult() const;

    int GetHandCount() const { return Has(JoinFlag::Dealt) ? handCount : 0; }
    std::optional<int> GetHandIndex(CCrdGrp suit, CCrdNum rank) const;
    /// Whether `cards` begins with the hand.
    bool IsHandCrdSame(std::span<const CZnCrdDT> cards) const;
    bool IsHandSafe() const { return hand.size() > 2; }
    int GetPickCount() const;
    int GetNewPickCount() const;
    bool IsPickOver() const { return Has(JoinFlag::OutOfHand) || GetPickCount() == kPlacedCardCount; }
    bool IsCrdBkgOnly() const { return !IsRealSelf() && !Has(JoinFlag::FaceUp); }

    HandVerdict PokerTestAfterPickOver() const { return JudgeHand(rows, Has(JoinFlag::Fantasy)); }
    /// Sets the royalty sum. True for a foul, which earns none.
    bool cal_poker_score();
    /// The points won from the other player.
    int cal_score_with(CZunJoin& other);

    /// Whether a placement takes `required` unplaced cards to free slots. What is wrong with it is logged.
    bool SafeTestSendPikup(int required, const CZnPickArg& pick) const;
    void PrintCards() const;
};
