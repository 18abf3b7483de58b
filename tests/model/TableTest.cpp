/*
 * Takes a running table through joins, reveals, placements and a finished round, and checks the
 * seats, flags and history that result. Sit adds a player through the data manager, and the first
 * one also brings the table into being, so Running can be used only after it. RevealQueens and
 * RevealAsPlaced build a pick for the own player, who must be seated already, and hand it to that
 * table.
 */
#include "model/rules/Settlement.h"
#include "protocol/wire/TableRequests.h"
#include "tests/model/ModelFixture.h"
#include "tests/support/Cards.h"

namespace {

constexpr int32_t kTable = 7;

class Table : public ModelFixture {
protected:
    CZunJoin& Sit(int32_t accountId, uint8_t serverSeat, int32_t chips = 100) {
        CZnJoinDT record{.tableId = kTable, .ante = 10, .accountId = accountId, .chips = chips};
        record.flags = {JoinFlag::Seated, JoinFlag::InHand};
        record.seat.serverSeat = serverSeat;
        record.seat.nickname = "p" + std::to_string(accountId);
        return g_pDTMng->AddOneJoin(record);
    }
    CZunTable& Running() { return *g_pDTMng->GetRunTable(kTable); }

    /// Reveals a pair of queens and an ace in the own top row, and one discard.
    CZunJoin& RevealQueens() {
        CZnPickedArg pick{.tableId = kTable, .accountId = kMe};
        // A row code pairs the made hand with its royalty; a pair of queens on top earns 7.
        pick.rowCodes[0] = {static_cast<uint8_t>(CCrdPoker::OnePair), 7};
        pick.placed.fill({CZnPickDT::kNoCard, CZnPickDT::kNoCard});
        pick.placed[0] = {1, kQueen, 0, 1};
        pick.placed[1] = {2, kQueen, 0, 1};
        pick.placed[2] = {1, kAce, 1, 1};
        // The two cards come at 1 and 3 but are later addressed as hand indexes 0 and 1, so the
        // gaps between them are closed.
        pick.newHand[1] = {3, 5};
        pick.newHand[3] = {4, 6};
        pick.discards[2] = {4, 2};
        int newCards = 0;
        CZunJoin& join = *Running().AddPickedCard(pick, newCards);
        EXPECT_EQ(newCards, 2);
        return join;
    }

    /// Reveals the own rows as a server may send them: each row's made hand and royalty, the cards as placed.
    CZunJoin& RevealAsPlaced(std::array<std::string_view, kRowCount> rows) {
        CZnPickedArg pick{.tableId = kTable, .accountId = kMe};
        // One iterator runs through all the rows: the top takes places 0 to 2, the middle 3 to 7
        // and the bottom 8 to 12. A short row would shift the cards of the rows behind it.
        auto placed = pick.placed.begin();
        for (size_t i = 0; i < kRowCount; ++i) {
            const std::vector<CZnCard> cards = Cards(rows[i]);
            const CZnPickCrd judged = ScoredRow(static_cast<RowId>(i + 1), cards);
            pick.rowCodes[i] = {static_cast<uint8_t>(judged.poker), static_cast<uint8_t>(judged.royalty)};
            for (const CZnCard& card : cards) {
                *placed++ = {static_cast<uint8_t>(card.suit), static_cast<uint8_t>(card.rank), 0, 1};
            }
        }
        int newCards = 0;
        return *Running().AddPickedCard(pick, newCards);
    }
};

TEST_F(Table, TheOwnPlayerSitsAtTheBottomAndASpectatorSeesTheServersSeats) {
    CZunJoin& last = Sit(2, 2);
    CZunJoin& me = Sit(kMe, 1);
    CZunJoin& first = Sit(1, 0);
    // Server seat 2 already belongs to player 2, who keeps it; player 3 does not show up among the
    // seated.
    Sit(3, 2);
    EXPECT_EQ(Running().Seated(), (std::vector{&first, &me, &last}));

    using enum CZnSeatId;
    Running().GenJoinSeatID();
    // Counted on from the own server seat 1, which goes to the bottom, seat 2 lands left and seat
    // 0 right.
    EXPECT_EQ((std::array{first.seat, me.seat, last.seat}), (std::array{Right, Bottom, Left}));

    me.flags.Set(JoinFlag::Spectator);
    Running().GenJoinSeatID();
    // A spectator's view is turned as if server seat 2 were his own: seat 0 lands left and seat 1
    // right.
    EXPECT_EQ((std::array{first.seat, me.seat, last.seat}), (std::array{Left, Right, Bottom}));
}

TEST_F(Table, PlayersAreUpdatedInPlaceAndLeave) {
    CZunJoin& other = Sit(1, 0, 100);
    // The same account keeps its record and address, so references held to it stay good while the
    // chips change from 100 to 250.
    EXPECT_EQ(&Sit(1, 0, 250), &other);
    EXPECT_EQ(other.previousChips, 100);
    Sit(kMe, 1);
    Running().AddViewJn({.accountId = 9, .nickname = "看客"});
    EXPECT_EQ(Running().GetJnNick(9), "看客");

    g_pDTMng->RemoveOneJoin(kTable, 9);
    g_pDTMng->RemoveOneJoin(kTable, 1);
    EXPECT_EQ(Running().GetJnNick(9) + Running().GetJnNick(1), "????");
    EXPECT_EQ(Running().Seated().size(), 1U);

    // The own player is also the last one seated here, and the table goes with him.
    g_pDTMng->RemoveOneJoin(kTable, kMe);
    EXPECT_EQ(g_pDTMng->GetRunTable(kTable), nullptr);
}

TEST_F(Table, TheServersTableListDropsWhatItNoLongerNames) {
    Sit(kMe, 0);
    g_pDTMng->CopyTableList({kTable, 8});
    // The result names the tables that were in the old list and not in the new: from {7, 8} to {9,
    // 8} that is 7.
    EXPECT_EQ(g_pDTMng->CopyTableList({9, 8}), std::vector{kTable});
    EXPECT_EQ(g_pDTMng->GetRunTable(kTable), nullptr);
    // The same tables in another order drop nothing.
    EXPECT_TRUE(g_pDTMng->CopyTableList({8, 9}).empty());
}

TEST_F(Table, ARevealedPickAnnouncesANewMadeHandOnce) {
    Sit(kMe, 0).flags.Set(JoinFlag::Picked);
    const CZunJoin& join = RevealQueens();
    EXPECT_FALSE(join.Has(JoinFlag::Picked));
    EXPECT_EQ(join.GetPickCount(), 3);
    EXPECT_TRUE(join.rows[0].changed);
    EXPECT_FALSE(join.rows[1].changed);
    EXPECT_TRUE(join.IsHandCrdSame(std::array<CZnCrdDT, 3>{{{3, 5}, {4, 6}}}));
    // The order of the cards counts: the same two swapped are a different hand.
    EXPECT_FALSE(join.IsHandCrdSame(std::array<CZnCrdDT, 3>{{{4, 6}, {3, 5}}}));

    // The same reveal again brings no new made hand, so the row is not marked a second time.
    EXPECT_FALSE(RevealQueens().rows[0].changed);
}

TEST_F(Table, RowsRevealedAsPlacedKeepTheirOrderAndAreJudgedByTheirGroups) {
    Sit(kMe, 0);
    CZunJoin& me = RevealAsPlaced({"Ks 6h 6c", "5s Qh 3c Qd 2s", "9s 9h 9c 4d 4h"});
    // The king stays in front although the pair of sixes makes the hand.
    EXPECT_EQ(me.rows[0].slots[0].rank, kKing);
    EXPECT_EQ(me.PokerTestAfterPickOver(), HandVerdict::Valid);
    EXPECT_FALSE(me.cal_poker_score());
    // Sixes on top earn 1, queens in the middle nothing and the full house at the bottom 6.
    EXPECT_EQ(me.royaltySum, 1 + 6);

    EXPECT_EQ(RevealAsPlaced({"Qs 5h Qc", "5s 8h 8c 5d 2s", "9s 9h 9c 4d 4h"}).PokerTestAfterPickOver(),
              HandVerdict::EntersFantasy);
}

TEST_F(Table, APlacementMustTakeTheRequiredCardsToFreeSlots) {
    Sit(kMe, 0);
    CZunJoin& join = RevealQueens();
    // The first placement is fixed and good, the hand's card 0 to slot 0 of the middle row, so the
    // outcome hangs on the second alone.
    const auto passes = [&](CardPlacement second) {
        return join.SafeTestSendPikup(2, {kTable, {{{0, 0, 2}, second}}});
    };
    EXPECT_TRUE(passes({1, 4, 3}));
    // In turn: an empty placement, a slot the ace holds, a slot beyond the three of the top row, a
    // hand index without a card, a negative index, and a row past the bottom one.
    for (CardPlacement bad : {CardPlacement{}, {1, 2, 1}, {1, 3, 1}, {2, 0, 3}, {-1, 0, 3}, {1, 0, 4}}) {
        EXPECT_FALSE(passes(bad)) << bad.handIndex << " " << bad.slotIndex << " " << bad.rowId;
    }
    // A card already on its way counts for nothing, but its slot must still be free.
    join.hand[1].isNew = true;
    EXPECT_TRUE(join.SafeTestSendPikup(1, {kTable, {{{0, 0, 2}, {1, 1, 2}}}}));
    EXPECT_FALSE(join.SafeTestSendPikup(1, {kTable, {{{0, 0, 2}, {1, -1, 2}}}}));
}

TEST_F(Table, AFinishedRoundIsSettledFromTheOldChipsAndGoesIntoTheHistory) {
    Sit(1, 0);
    Sit(kMe, 1, 500);
    CZunJoin& me = RevealQueens();
    // The numbers fit together: 6 points lost at an ante of 10 take 60 from 500 and leave 440.
    me.CopyResult({.score = -6, .chips = 440, .flags = {JoinFlag::Fouled}, .discards = {{{4, 2}}}}, 30);

    CZunOverJn record;
    record.InitOverJn(CZnSeatId::Bottom, me);
    // The record starts from the chips held before the result, since the settlement moves the
    // amounts again.
    EXPECT_EQ(record.chips, 500);
    // The foul wipes out the 7 that the queens would have earned.
    EXPECT_EQ(record.royaltyTotal, 0);
    EXPECT_EQ(record.comparisons.at(0).score, -6);

    Running().save_history();
    Running().ReadyNewRound();
    Running().RefAnte(20);
    Running().save_history();
    const CZnTableHis history = Running().GetGlobalHis();
    ASSERT_EQ(history.rounds.size(), 2U);
    EXPECT_EQ(history.ante, 20) << "the ante of now, not of the first round";
    // Player 1 sat through the round without cards, which marks him as waiting for the next one.
    EXPECT_TRUE(history.rounds[0][0].IsWaitNext());
    std::vector<CZnCard> cards = Cards("Qs Qh As");
    // The ten unfilled places stay in the list as empty cards, so the discard comes behind all 13
    // places, at index 13.
    cards.resize(kPlacedCardCount);
    cards.push_back(Cards("2d")[0]);
    EXPECT_EQ(history.rounds[0][1].cards, cards);

    // The start time tells one table's history from another's: the two rounds above share an
    // entry, and a changed time opens a second.
    ++Running().startTime;
    Running().save_history();
    EXPECT_EQ(g_pDTMng->history.size(), 2U);
}

}  // namespace
