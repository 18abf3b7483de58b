#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "model/history/History.h"
#include "model/table/Join.h"

struct CZnChmpInf;

/// A spectator.
struct CJnViewAc {
    int32_t accountId = 0;
    std::array<int32_t, 2> serverValues{};
    std::string nickname;
};

/// A table that the player sits at or watches. Pointers to its joins last until the join leaves or the table is reset.
class CZunTable {
public:
    CZunTable() = default;
    CZunTable(const CZunTable&) = delete;
    CZunTable& operator=(const CZunTable&) = delete;

    int32_t tableId = 0;
    int32_t kindId = 0;  ///< The tournament's id, or the table level's.
    int32_t ante = 0;
    int32_t startTime = 0;
    int32_t roundId = 0;
    int32_t dealNumber = 0;
    int32_t addOnSeconds = 0;
    std::map<int32_t, CJnViewAc> spectators;  ///< By account id.
    std::vector<RoundHistory> rounds;         ///< Played while the client was here.

    /// Everyone with a join, seated or not, in the order of arrival.
    const std::list<CZunJoin>& Joins() const { return joins_; }
    /// By server seat.
    const std::vector<CZunJoin*>& Seated() const { return seated_; }

    void RefTableDT(const CZnJnAllArg& header);
    /// Forgets the players and the round in progress. The played rounds stay.
    void ResetTable();

    // Each updates the account's join or adds one.
    CZunJoin& AddOneJoin(const CZnJnDT& entry, const CZnJnAllArg& header);
    CZunJoin& AddJoin(const CZnJoinDT& record);
    void RemoveJoin(int32_t accountId);

    CZunJoin* GetJoin(int32_t accountId);
    /// Null while the own player only watches.
    CZunJoin* GetJoinMine();
    CZunJoin* GetJoinByIndex(int serverSeat);
    /// The account's server seat; kSeatCount when it has none.
    int GetIndex(int32_t accountId) const;
    /// A player's or spectator's nickname.
    std::string GetJnNick(int32_t accountId);

    /// Gives each seated player his place on the screen.
    void GenJoinSeatID();

    void ReadyNewRound();
    void ChangeDealer(int32_t accountId);
    void RefAnte(int32_t newAnte);
    /// The join that the placement belongs to, or null.
    CZunJoin* AddPickedCard(const CZnPickedArg& pick, int& newHandCards);

    void SetRebuyInfor(int32_t cost, int32_t count);
    int32_t GetReBuyCost();
    int32_t GetReBuyCount();

    /// The current ante, which rises during a tournament. Like the next two, it is read from the first join.
    int32_t GetAnti() const { return joins_.empty() ? 0 : joins_.front().ante; }
    int32_t GetMyID() const { return joins_.empty() ? 0 : joins_.front().tableId; }
    bool IsChamp() const { return !joins_.empty() && joins_.front().Has(JoinFlag::Tournament); }
    const CZnChmpInf* GetChmpDetail() const;

    /// Whether somebody is in Fantasy Land.
    bool IsAnti() const;
    bool IsAllPicked() const;
    bool IsCrdBkgOnly() const;
    /// The dealer, then the others who play this hand.
    std::vector<CZunJoin*> GenDealOrd() const;

    void AddViewJn(const COneViewAc& spectator);
    void RemoveViewJn(int32_t accountId) { spectators.erase(accountId); }
    const CJnViewAc* GetJnView(int32_t accountId) const;
    bool IsJnView(int32_t accountId) const { return spectators.contains(accountId); }

    /// Records the round that has just ended, here and in the hand history.
    void save_history();
    /// All that the hand history holds of this table, earlier visits included.
    CZnTableHis GetGlobalHis() const;

private:
    CZunJoin& JoinOf(int32_t accountId);
    void AddCurJoin(CZunJoin& join);

    std::list<CZunJoin> joins_;
    std::vector<CZunJoin*> seated_;
};
