// The local server shares the client's declarations, so only these hand-written offsets can show a wrong one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/wire/AllBodies.h"
#include "protocol/wire/Codec.h"
#include "tests/net/core/Bytes.h"

namespace {

using testing::ElementsAre;

/// Where each field starts, and then the size on the wire.
template <class Record, class... Field>
std::vector<int> Layout(const Record& record, const Field&... fields) {
    CZunOStm stream;
    // Offsets are differences of addresses within one live record, so a nested field such as
    // r.seat.nickname counts from the start of the outer record.
    const auto* start = reinterpret_cast<const char*>(&record);
    return {static_cast<int>(reinterpret_cast<const char*>(&fields) - start)...,
            static_cast<int>(WriteBody(stream, record))};
}

// The fields come in parentheses so that their commas do not split the macro's arguments, and
// UNWRAP removes the parentheses again. The field lists must use the name r, which the macro
// declares.
#define EXPECT_LAYOUT(Record, fields, ...)                                               \
    do {                                                                                 \
        const Record r{};                                                                \
        EXPECT_EQ(Layout(r, UNWRAP fields), (std::vector<int>{__VA_ARGS__})) << #Record; \
    } while (false)
#define UNWRAP(...) __VA_ARGS__

/// Reads a body from exactly these bytes.
template <class Body>
Body Parse(const std::string& bytes) {
    // Besides reading, this expects that no byte is left over, so a wrong item size or count
    // position shows up here as well. After a failed read it returns a default body, so the caller
    // has a value to go on with.
    CZunIStm stream(bytes);
    const auto body = ReadBody<Body>(stream);
    EXPECT_TRUE(body) << static_cast<int>(Body::kId);
    EXPECT_EQ(stream.GetSize(), 0u) << static_cast<int>(Body::kId);
    return body.value_or(Body{});
}

/// A record that begins with one integer.
std::string Item(int32_t first, size_t size) {
    // The rest is zero bytes: Item(9, 56) is 9, 0, 0, 0 and then 52 zeros.
    return Padded(Ints({first}), size);
}

TEST(Layout, TableRecords) {
    // Each list has one number more than there are fields, the last being the size. Here the
    // nickname starts at 240 and the record ends at 276, which leaves it 36 bytes.
    EXPECT_LAYOUT(CZnJoinDT,
                  (r.tableId, r.ante, r.accountId, r.iconId, r.chips, r.historyValue2, r.historyValue1, r.score,
                   r.roundId, r.dealNumber, r.flags, r.rebuyCost, r.rebuyCount, r.seat.roundValue, r.seat.nickname),
                  0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 48, 52, 64, 240, 276);
    // Each row code takes two bytes, so the royalty of the third one lies at 112 + 2 * 2 + 1 =
    // 117.
    EXPECT_LAYOUT(
        CZnJnDT,
        (r.accountId, r.iconId, r.chips, r.seatRound, r.dealNumber, r.historyValue2, r.historyValue1, r.score, r.flags,
         r.seat.roundValue, r.seat.scores.kill, r.seat.scores.base, r.seat.scores.royalty, r.seat.serverSeat,
         r.seat.handCount, r.seat.pickSecondsTotal, r.seat.pickSecondsLeft, r.seat.rowCodes[0].madeHand,
         r.seat.rowCodes[2].royalty, r.seat.placed, r.seat.hand, r.seat.discards, r.seat.nickname),
        0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 56, 96, 100, 104, 108, 112, 117, 120, 172, 204, 212, 248);
    // The new hand follows three row codes directly, at 8 + 3 * 2 = 14, without being aligned to
    // four bytes.
    EXPECT_LAYOUT(PickedBody, (r.tableId, r.accountId, r.rowCodes, r.newHand, r.placed, r.discards), 0, 4, 8, 14, 22,
                  74, 84);
    // The results are 92 bytes apart, the size that RoundResult has below: the third starts at 20
    // + 2 * 92 = 204 and the body ends at 20 + 3 * 92 = 296.
    EXPECT_LAYOUT(RoundOverBody,
                  (r.tableId, r.rebuyCost, r.rebuyCount, r.pickSecondsTotal, r.roundId, r.results[0], r.results[2]), 0,
                  4, 8, 12, 16, 20, 204, 296);
    EXPECT_LAYOUT(RoundResult,
                  (r.accountId, r.seatRound, r.historyValue1, r.score, r.historyValue2, r.chips, r.flags, r.scores.kill,
                   r.scores.base, r.scores.royalty, r.discards),
                  0, 4, 8, 12, 16, 20, 24, 28, 32, 44, 84, 92);
    EXPECT_LAYOUT(NewRoundBody, (r.tableId, r.dealerId, r.roundId, r.seatRound, r.roundValue), 0, 4, 8, 12, 20, 24);
    // A list need not name every byte. The account id takes four bytes from 4, yet chipsBought
    // starts at 12, so 8 to 11 go unnamed.
    EXPECT_LAYOUT(RebuyDoneBody, (r.tableId, r.accountId, r.chipsBought), 0, 4, 12, 16);
    EXPECT_LAYOUT(AddOnTimeBody, (r.tableId, r.seconds), 0, 4, 12);
    EXPECT_LAYOUT(JoinFlagsBody, (r.tableId, r.accountId, r.flags), 0, 4, 8, 12);
    EXPECT_LAYOUT(SpectatorCameBody, (r.tableId, r.spectator.accountId, r.spectator.nickname), 0, 4, 16, 52);
}

TEST(Layout, LobbyAndTournamentRecords) {
    EXPECT_LAYOUT(CZnTopDT, (r.value, r.accountId, r.iconId, r.accountFlags, r.nickname), 0, 8, 12, 16, 20, 56);
    // A seat takes 48 bytes: the second starts at 8 + 48 = 56, and three of them end at 8 + 3 * 48
    // = 152.
    EXPECT_LAYOUT(CZnTrtTbl,
                  (r.tableId, r.levelId, r.seats[0].accountId, r.seats[0].iconId, r.seats[0].coins, r.seats[0].nickname,
                   r.seats[1]),
                  0, 4, 8, 12, 16, 20, 56, 152);
    EXPECT_LAYOUT(RoomBody, (r.roomId, r.playerCount, r.ante, r.minBuyIn, r.hasPassword, r.name, r.serverText), 0, 8,
                  12, 16, 40, 44, 80, 116);
    EXPECT_LAYOUT(COneMyJn, (r.tableId, r.playerCount, r.ante, r.kind), 0, 4, 8, 16, 20);
    EXPECT_LAYOUT(
        ChampDetailBody,
        (r.champId, r.tableCount, r.signUpCount, r.eliminatedCount, r.remainingCount, r.anteLevel, r.startTime, r.state,
         r.secondsToAnteUp, r.secondsToBreak, r.highestChips, r.lowestChips, r.averageChips),
        0, 4, 8, 12, 16, 24, 28, 32, 36, 40, 44, 48, 52, 56);
    EXPECT_LAYOUT(CChmpOneRnk, (r.accountId, r.chips, r.rank, r.accountFlags, r.iconId, r.nickname), 0, 4, 8, 20, 24,
                  28, 64);
    // The seats are 52 bytes apart, from 12 to 64, and three end at 168. The nickname starts at
    // the odd offset 25, so padding inserted before it would break the record.
    EXPECT_LAYOUT(
        CZnTblInf,
        (r.tableId, r.seats[0].accountId, r.seats[0].iconId, r.seats[0].chips, r.seats[0].nickname, r.seats[1]), 0, 12,
        16, 20, 25, 64, 168);
    EXPECT_LAYOUT(ChampOverBody, (r.coinsWon, r.place, r.itemIds, r.itemCounts), 4, 8, 24, 36, 48);
}

TEST(Layout, AccountCommunityAndShopRecords) {
    EXPECT_LAYOUT(TextNotificationBody, (r.arg.value, r.arg.id, r.arg.subId, r.text), 0, 8, 12, 16, 272);
    // The nickname has 36 bytes (84 to 120) and the signature 128 (120 to 248), the same widths
    // that PlayerTextsBody is fed further down.
    EXPECT_LAYOUT(ProfileBody,
                  (r.coins, r.accountId, r.iconId, r.accountFlags, r.gamesPlayed, r.level, r.experience, r.bestWin,
                   r.fantasyCount, r.fantasyStreak, r.bracelets, r.nickname, r.signature, r.bestHand),
                  0, 8, 12, 16, 24, 32, 36, 48, 56, 68, 72, 84, 120, 248, 280);
    EXPECT_LAYOUT(LevelRow, (r.levelUpPoints, r.award, r.level, r.returnRate), 0, 8, 16, 20, 24);
    // The base part ends at 48, where the sender starts. MailsBody sends records of that same size
    // but puts counted texts behind them instead of fixed fields.
    EXPECT_LAYOUT(NewMailBody,
                  (r.base.mailId, r.base.time, r.base.itemIds, r.base.itemCounts, r.base.coins, r.base.flags, r.sender,
                   r.title, r.text),
                  0, 4, 8, 20, 32, 40, 48, 84, 164, 404);
    EXPECT_LAYOUT(FriendChangedBody, (r.accountId, r.iconId, r.flags, r.type, r.nickname), 0, 4, 8, 12, 20, 56);
    EXPECT_LAYOUT(CZnfndDT, (r.accountId, r.iconId, r.nickname), 0, 4, 12, 48);
    EXPECT_LAYOUT(TableInvitationBody, (r.tableId, r.ante, r.inviter), 8, 12, 16, 52);
    EXPECT_LAYOUT(PayResultBody, (r.payId, r.coinsGained, r.result), 0, 8, 28, 32);
    EXPECT_LAYOUT(GoodsEntry, (r.firstValue, r.secondValue, r.name, r.text), 0, 4, 8, 72, 200);
    EXPECT_LAYOUT(TaskRow, (r.taskId, r.shown, r.name, r.description), 0, 28, 40, 104, 200);
}

TEST(Layout, TableLists) {
    // The values differ from one another so that swapped fields show. The seventh integer, 2, is
    // the number of joins, and addOnSeconds comes after it.
    const auto state = Parse<JoinTableBody>(Ints({1, 2, 3, 4, 5, 6, 2, 8}) + Item(11, 248) + Item(12, 248));
    const CZnJnAllArg& t = state.table;
    EXPECT_THAT((std::array{t.tableId, t.ante, t.kindId, t.startTime, t.dealNumber, t.roundId, t.addOnSeconds}),
                ElementsAre(1, 2, 3, 4, 5, 6, 8));
    EXPECT_EQ(state.joins.at(1).accountId, 12);

    // The third integer counts the cards, which come last with two bytes each. The octal "\16" is
    // 14, so the bytes 1 and 14 make the ace of spades.
    const auto deal = Parse<PickTimeBody>(Ints({7, 8, 2, 30, 25, 0x400, 3, -1}) + "\1\16\4\2");
    EXPECT_THAT((std::array{deal.tableId, deal.accountId, deal.secondsTotal, deal.secondsLeft, deal.dealNumber}),
                ElementsAre(7, 8, 30, 25, 3));
    EXPECT_EQ(deal.flags.Bits(), 0x400u);
    EXPECT_EQ(deal.cards.at(0).GetCard(), (CZnCard{CCrdGrp::Spade, kAce}));

    const auto watching = Parse<SpectatorsBody>(Ints({7, 1, 2}) + Item(9, 48));
    EXPECT_EQ(std::tuple(watching.tableId, watching.page, watching.spectators.at(0).accountId),
              std::tuple(7, PageMode::Last, 9));
}

TEST(Layout, ListsPutTheirCountsInDifferentPlaces) {
    // The page comes before the count here, while the ranking below has the count of 1 first and
    // the page after it.
    const auto vip = Parse<VipTablesBody>(Ints({3, 2, 1}) + Item(9, 152));
    EXPECT_EQ(std::tuple(vip.boardType, vip.page, vip.tables.at(0).tableId),
              std::tuple(CZnBrdType::BloodVip, PageMode::Last, 9));
    const auto ranking = Parse<ChampRankingBody>(Ints({7, 5, 1, 2}) + Item(9, 64));
    EXPECT_EQ(std::tuple(ranking.champId, ranking.listNumber, ranking.page), std::tuple(7, 5, PageMode::Last));
    // The page is only the low byte of the third integer: 0x7F02 must give 2, whatever the bytes
    // above it hold.
    const auto tables = Parse<ChampTablesBody>(Ints({1, 7, 0x7F02}) + Item(9, 168));
    EXPECT_EQ(std::tuple(tables.champId, tables.Page()), std::tuple(7, PageMode::Last));
    // The texts follow the fixed record, and the empty title still takes the two bytes of its
    // count.
    const auto mails = Parse<MailsBody>(Ints({2, 1}) + Item(9, 48) + Counted("from") + Counted("") + Counted("text"));
    EXPECT_EQ(std::tuple(mails.page, mails.mails.at(0).sender, mails.mails.at(0).text),
              std::tuple(PageMode::Last, "from", "text"));
    // The value is sent as two halves, low one first: -1 and 2 make 0x2FFFFFFFF. Extending the
    // sign of the low half would spoil the high one.
    const auto values = Parse<PlayerValuesBody>(Ints({1, -1, 2, 5}));
    EXPECT_EQ(values.items.at(0).value, 0x2FFFFFFFF);
    EXPECT_EQ(values.items.at(0).kind, CZnVType::Coins);

    EXPECT_EQ(Parse<TopListBody>(Ints({4, 1}) + Item(9, 56)).type, CZnTopType::Wealth);
    // The page number 2 means Only for friends, although it means Last in the lists that use
    // PageMode.
    EXPECT_EQ(Parse<FriendsBody>(Ints({1, 2}) + Item(9, 56)).page, FriendPage::Only);
    EXPECT_EQ(Parse<BagBody>(Ints({1, 4, 9, 8, 7})).change, BagChange::Remove);
    EXPECT_EQ(Parse<GoodsBody>(Ints({1, 4}) + Item(9, 200)).goods.at(0).firstValue, 9);
    EXPECT_THAT(Parse<IntArrayBody>(Ints({3, 2, 8, 9})).values, ElementsAre(8, 9));
    // The count is the fourth integer, but the tables start only at offset 52.
    EXPECT_EQ(Parse<PlayerTablesBody>(Padded(Ints({5, 5, 5, 1}), 52) + Item(9, 20)).tables.at(0).tableId, 9);
    EXPECT_THAT(Parse<TipsBody>(Ints({2}) + Counted("") + Counted("a")).items, ElementsAre("", "a"));
    // The data size, 2, stands before the 32-byte name, and the data itself after it.
    EXPECT_THAT(Parse<FileBody>(Ints({5, 2}) + Padded("name", 32) + "xy").data, ElementsAre('x', 'y'));
    EXPECT_EQ(Parse<HistoryBody>(Ints({5, 5, 1}) + "\1\2").items.size(), 1u);
    EXPECT_EQ(Parse<AnteConfigBody>(Ints({5, 1, 8, 9})).items.size(), 1u);
}

TEST(Layout, ListsAreCutAtTheirLimitAndFalseCountsAreRefused) {
    const std::string head = Ints({7, 8, 20, 0, 0, 0, 0, 0});
    // The count of 20 is cut to 17 cards, but all 40 bytes must be consumed, since Parse expects
    // an empty stream. Otherwise the surplus would be taken for whatever follows.
    EXPECT_EQ(Parse<PickTimeBody>(head + std::string(40, '\2')).cards.size(), 17u);
    EXPECT_EQ(Parse<LevelRowsBody>(Ints({200}) + Padded("", 200 * 24)).items.size(), 150u);
    // This list keeps all 250 entries, so the limit of 150 above belongs to the level rows and not
    // to lists in general.
    EXPECT_EQ(Parse<OwnTablesBody>(Ints({250}) + Padded("", 1000)).items.size(), 250u);

    // Two integers follow the count, so 3 is one too many. Times four bytes, 0x40000001 wraps to 4
    // in 32 bits and would seem to fit if the size were multiplied that way.
    for (const int32_t count : {3, -1, 0x40000001, 0x7FFFFFFF}) {
        CZunIStm numbers(Ints({count, 0, 0}));
        EXPECT_FALSE(ReadBody<OwnTablesBody>(numbers)) << count;
        // The four zero bytes hold two empty texts, so a count of 3 runs out of input at the
        // third.
        CZunIStm texts(Ints({count, 0}));
        EXPECT_FALSE(ReadBody<TipsBody>(texts)) << count;
    }
    // 34 bytes are enough for the 17 cards that are kept, but the count promises 20, so the body
    // is refused.
    CZunIStm enoughForTheLimitOnly(head + std::string(34, '\2'));
    EXPECT_FALSE(ReadBody<PickTimeBody>(enoughForTheLimitOnly));
}

TEST(Layout, FixedTextsKeepWholeCharactersAndNeedNoTerminator) {
    // FixedText keeps one byte for the terminator and FullText uses the whole field, hence three
    // letters against four.
    EXPECT_EQ(FixedText<4>("abcdef").View(), "abc");
    EXPECT_EQ(FullText<4>("abcdef").View(), "abcd");
    // Each character takes three bytes in UTF-8. Five bytes are usable, so the cut falls back to 3
    // instead of splitting the second character.
    EXPECT_EQ(FixedText<6>("扑克").View(), "扑");
    // The nickname fills its field without a zero, so View must stop at the field's end and not
    // run on into the signature.
    const auto texts = Parse<PlayerTextsBody>(std::string(36, 'n') + std::string(128, 's'));
    EXPECT_EQ(texts.nickname.View(), std::string(36, 'n'));
}

}  // namespace
