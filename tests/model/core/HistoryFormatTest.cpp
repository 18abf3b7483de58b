/*
 * Pins down the binary form of the hand history, so that files already written stay readable. One
 * test compares the encoder and decoder with bytes put together by hand, the others check the
 * limits of a player record, input cut at any length, and counts too large to be true.
 * OneRoundTable is the sample that encoding and decoding must agree on.
 */
#include "model/history/HistoryFormat.h"

#include <gtest/gtest.h>

#include "tests/support/Cards.h"

namespace {

std::string Words(std::initializer_list<uint32_t> words) {
    std::string bytes;
    for (uint32_t word : words) {
        // The lowest byte goes first, so 0x804 becomes 04 08 00 00 whatever the machine's own byte
        // order.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
    }
    return bytes;
}

CZnTableHis OneRoundTable() {
    CZunJoinHis player{Cards("Ah 2d"), "阿花", 7, 3, 5000, 12, 41, 20, 101, 13, {1, -1, 0}, {4, 5, 6}, 3, -9};
    player.flags = {JoinFlag::Seated, JoinFlag::Dealer};
    player.historyValue1 = 71;
    player.historyValue2 = 77;
    player.seat = CZnSeatId::Bottom;
    // Decoding returns all 17 card places of a record, empty ones included, so the sample needs
    // them too in order to compare equal.
    player.cards.resize(17);
    return {1700000000, 41, 20, 101, {{player}}};
}

TEST(HistoryFormat, MatchesBytesWrittenByHand) {
    // The name takes 64 bytes, 6 for the two characters and 58 zeros. Each card takes two words,
    // so 2 cards and 15 empty places fill 136 bytes. Negative numbers are written as two's
    // complement: 0xFFFFFFF7 is -9.
    const std::string bytes = Words({2, 6, 1, 1700000000, 41, 20, 101, 1, 1}) + Words({7, 3, 5000, 71, 77, 12, 13, 2}) +
                              "阿花" + std::string(58, '\0') + Words({2, 14, 4, 2}) + std::string(15 * 8, '\0') +
                              Words({1, 0xFFFFFFFF, 0, 4, 5, 6, 3, 0xFFFFFFF7, 0x804});
    EXPECT_EQ(EncodeHistory({OneRoundTable()}), bytes);
    HandHistory read;
    EXPECT_TRUE(DecodeHistory(bytes, read));
    EXPECT_EQ(read, HandHistory{OneRoundTable()});
}

TEST(HistoryFormat, ARecordHoldsSixtyNameBytesAndSeventeenCards) {
    const CZunJoinHis full = CopyToJoinHis(CopyToFlPokRec({FullDeck(), std::string(70, 'x')}));
    EXPECT_EQ(full.nickname, std::string(60, 'x'));
    EXPECT_EQ(full.cards.size(), 17U);
    EXPECT_FALSE(full.IsWaitNext());
    // A record without a single card reads as a player waiting for the next round.
    EXPECT_TRUE(CopyToJoinHis(CopyToFlPokRec({})).IsWaitNext());

    CFlPokRec unterminated{};
    unterminated.nickname.fill('y');
    unterminated.cards[0].suit = CCrdGrp::Spade;
    // With no zero to end it, the name must stop at the field's 64 bytes and not run on into what
    // follows.
    EXPECT_EQ(CopyToJoinHis(unterminated).nickname, std::string(64, 'y'));
}

TEST(HistoryFormat, CutAtAnyLengthItKeepsItsWholeTables) {
    const CZnTableHis table = OneRoundTable();
    const std::string bytes = EncodeHistory({table, table, table});
    // Three words come before the first table: the two that mark the format and the number of
    // tables.
    constexpr size_t kHead = 12;
    const size_t tableSize = (bytes.size() - kHead) / 3;
    for (size_t length = 0; length < bytes.size(); ++length) {
        HandHistory read;
        ASSERT_FALSE(DecodeHistory(bytes.substr(0, length), read));
        // A table of this sample takes 292 bytes, so 303 bytes hold no whole table and 304 hold
        // one. The result is false at each of these lengths, even when the cut falls between two
        // tables.
        ASSERT_EQ(read, HandHistory(length < kHead ? 0 : (length - kHead) / tableSize, table)) << length;
    }
}

TEST(HistoryFormat, RefusesOtherFormatsAndCountsThatTheBytesCannotHold) {
    constexpr uint32_t kHuge = 0xFFFFFFFF;  // Reserving room for this many would throw.
    // The first input differs in its second word; the others claim a huge number of tables, of
    // rounds and of players in turn.
    for (const std::string& bytes : {Words({2, 7, 1, 1, 1, 1, 1, 0}), Words({2, 6, kHuge}),
                                     Words({2, 6, 1, 1, 1, 1, 1, kHuge}), Words({2, 6, 1, 1, 1, 1, 1, 1, kHuge})}) {
        HandHistory read;
        EXPECT_FALSE(DecodeHistory(bytes, read));
        EXPECT_TRUE(read.empty());
    }
}

}  // namespace
