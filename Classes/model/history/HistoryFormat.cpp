/*
 * Turns the hand history into one byte string and back. The file head is followed by the tables,
 * each with its own head, its rounds and, for each round, a player count and that many fixed-size
 * records. Structs are copied as raw bytes, so their field order and widths are the format, and
 * encoder and decoder must walk the levels alike.
 */
#include "model/history/HistoryFormat.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

namespace {

static_assert(std::endian::native == std::endian::little, "Records are copied as they lie in memory.");

struct FileHead {
    // Also the value that DecodeHistory demands: changing it makes files written before
    // unreadable.
    std::array<int32_t, 2> format{2, 6};
    uint32_t tableCount = 0;
};

struct TableHead {
    int32_t startTime;
    int32_t tableId;
    int32_t ante;
    int32_t kindId;
    uint32_t roundCount;
};

template <class Record>
void Append(std::string& bytes, const Record& record) {
    // Refuses types with padding, whose bytes would reach the file with undefined content.
    static_assert(std::has_unique_object_representations_v<Record>);
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

template <class Record>
bool Take(std::string_view& bytes, Record& record) {
    // On a short input both the view and the record stay as they were.
    if (bytes.size() < sizeof record) return false;
    std::memcpy(&record, bytes.data(), sizeof record);
    bytes.remove_prefix(sizeof record);
    return true;
}

/// The fields that the record in memory and the one in the file have in common.
template <class From, class To>
void CopyNumbers(const From& from, To& to) {
    to.accountId = from.accountId;
    to.headIcon = from.headIcon;
    to.chips = from.chips;
    to.historyValue1 = from.historyValue1;
    to.historyValue2 = from.historyValue2;
    to.seatRound = from.seatRound;
    to.roundId = from.roundId;
    to.seat = from.seat;
    to.baseScores = from.baseScores;
    to.royaltyScores = from.royaltyScores;
    to.killScore = from.killScore;
    to.score = from.score;
    to.flags = from.flags;
}

// Counts are never trusted with an allocation: a list grows only by what has really been read.
bool TakeRound(std::string_view& bytes, CZnTableHis& table) {
    uint32_t playerCount;
    if (!Take(bytes, playerCount)) return false;
    RoundHistory& round = table.rounds.emplace_back();
    while (round.size() < playerCount) {
        CFlPokRec record;
        if (!Take(bytes, record)) return false;
        CZunJoinHis& player = round.emplace_back(CopyToJoinHis(record));
        // These three stand once in the table's head, not in the player records, so they are
        // handed to each player here.
        player.tableId = table.tableId;
        player.ante = table.ante;
        player.kindId = table.kindId;
    }
    return true;
}

bool TakeTable(std::string_view& bytes, HandHistory& out) {
    TableHead head;
    if (!Take(bytes, head)) return false;
    CZnTableHis table{head.startTime, head.tableId, head.ante, head.kindId};
    while (table.rounds.size() < head.roundCount) {
        if (!TakeRound(bytes, table)) return false;
    }
    // Reached only when all rounds were read, so a table cut off halfway is dropped whole.
    out.push_back(std::move(table));
    return true;
}

}  // namespace

CFlPokRec CopyToFlPokRec(const CZunJoinHis& player) {
    // Zeroed first, because the nickname is copied without a terminator and missing cards leave
    // their slots untouched.
    CFlPokRec record{};
    CopyNumbers(player, record);
    player.nickname.copy(record.nickname.data(), CFlPokRec::kMaxNicknameBytes);
    for (size_t i = 0; i < std::min(player.cards.size(), record.cards.size()); ++i) {
        record.cards[i] = {player.cards[i].suit, player.cards[i].rank};
    }
    return record;
}

CZunJoinHis CopyToJoinHis(const CFlPokRec& record) {
    CZunJoinHis player;
    CopyNumbers(record, player);
    // Ends at the first zero byte, or takes the whole array if there is none.
    player.nickname.assign(record.nickname.begin(), std::ranges::find(record.nickname, '\0'));
    player.cards.reserve(record.cards.size());
    for (const auto& [suit, rank] : record.cards) player.cards.push_back({suit, rank});
    return player;
}

std::string EncodeHistory(const HandHistory& history) {
    const auto countOf = [](const auto& list) { return static_cast<uint32_t>(list.size()); };
    std::string bytes;
    // An empty history is just this head of 12 bytes; a table without rounds adds 20 more.
    Append(bytes, FileHead{.tableCount = countOf(history)});
    for (const CZnTableHis& table : history) {
        Append(bytes, TableHead{table.startTime, table.tableId, table.ante, table.kindId, countOf(table.rounds)});
        for (const RoundHistory& round : table.rounds) {
            Append(bytes, countOf(round));
            for (const CZunJoinHis& player : round) Append(bytes, CopyToFlPokRec(player));
        }
    }
    return bytes;
}

// Appends to out without clearing it. On failure the tables read so far remain: if the second of
// three is cut off, out has gained one and the result is false.
bool DecodeHistory(std::string_view bytes, HandHistory& out) {
    FileHead head;
    if (!Take(bytes, head) || head.format != FileHead{}.format) return false;
    for (uint32_t i = 0; i < head.tableCount; ++i) {
        if (!TakeTable(bytes, out)) return false;
    }
    return true;
}
