// The game against numbers that no sane server or table file holds: the ends of an int's range, what lies beyond
// them, and a rate that is no number. Each is held in range before it is converted, added or shown, which the
// sanitizers watch over, and the player sees what the number held in range gives.

#include <gmock/gmock.h>

#include <fstream>
#include <limits>
#include <map>

#include "engine/draw/Texture.h"
#include "net/stream/Frame.h"
#include "protocol/wire/Codec.h"
#include "protocol/wire/TableMessages.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/screen/TableScreen.h"
#include "screens/table/seat/Seat.h"
#include "screens/table/seat/SeatHead.h"
#include "screens/table/tournament/panels/PrizePanel.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/CommunitySteps.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/TableSteps.h"
#include "tools/drive/TournamentSteps.h"
#include "tools/server/Server.h"

namespace drive {
namespace {

constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
constexpr int32_t kSmallest = std::numeric_limits<int32_t>::min();

/// Changes every frame of one message that the server sends the player from now on, as a hostile server would.
template <class Body>
void Bend(Driver& game, std::function<void(Body&)> change) {
    game.Server().LinkOf(Me(game))->damage = [change](MessageId id, std::string& frame) {
        if (id != Body::kId) return;
        CZunIStm ring(frame);
        ASSERT_TRUE(DecodeFrames(ring, [&](const FrameHeader&, CZunIStm& stream) {
            std::optional<Body> body = ReadBody<Body>(stream);
            ASSERT_TRUE(body);
            change(*body);
            frame = EncodeFrame(*body);
        }));
    };
}

/// The digits that the pictures under the node show, in drawing order.
std::string DigitsUnder(const engine::Node& root) {
    std::string digits;
    for (const engine::Sprite* digit : FindPictures("ImgNum/")) {
        const engine::Node* above = digit;
        while (above && above != &root) above = above->parent();
        const std::string& name = digit->texture()->name();
        if (above) digits += name.at(name.rfind('_') + 1);
    }
    return digits;
}

/// The node under the root whose digit pictures spell the text, or null.
const engine::Node* DigitRow(const engine::Node& root, std::string_view text) {
    std::map<const engine::Node*, std::string> rows;
    for (const engine::Sprite* digit : FindPictures("ImgNum/")) {
        const engine::Node* above = digit;
        while (above && above != &root) above = above->parent();
        const std::string& name = digit->texture()->name();
        if (above) rows[digit->parent()] += name.at(name.rfind('_') + 1);
    }
    const auto found = std::ranges::find(rows, text, [](const auto& row) { return std::string_view(row.second); });
    return found == rows.end() ? nullptr : found->first;
}

void AtOwnTable(Driver& game) {
    EnterHall(game);
    JoinTable(game);
}

void CountdownOfTheLargestInt(Driver& game) {
    AtOwnTable(game);
    game.Server().Send(Me(game), WillDealBody{ActiveTable().TableId(), kLargest});
    game.Wait(0.1f);
    const auto* numeral = ActiveTable().child(CZunLyrTable::kDealCountdown);
    ASSERT_NE(numeral, nullptr) << "the count runs";
    EXPECT_FALSE(numeral->isVisible()) << "there is no numeral for so many seconds";
    // The deal ends it, and the round goes on.
    AwaitOwnTurn(game);
    EXPECT_EQ(ActiveTable().child(CZunLyrTable::kDealCountdown), nullptr);
}

void JoinReplyForTheLargestTableId(Driver& game) {
    EnterHall(game);
    Bend<JoinTableBody>(game, [](JoinTableBody& join) { join.table.tableId = kLargest; });
    JoinTable(game);
    EXPECT_EQ(ActiveTable().TableId(), kLargest);
    EXPECT_EQ(TableManager().GetTableLyr(kLargest), &ActiveTable());
}

void RebuyOfTheLargestInt(Driver& game) {
    AtOwnTable(game);
    const int32_t before = SeatAt().Head().Chips();
    ASSERT_GT(before, 0);
    game.Server().Send(
        Me(game), RebuyDoneBody{.tableId = ActiveTable().TableId(), .accountId = Me(game).id, .chipsBought = kLargest});
    game.Await([before] { return SeatAt().Head().Chips() != before && Shows("您购入游戏币2147483647"); });
    EXPECT_EQ(SeatAt().Head().Chips(), kLargest) << "a stack that no int holds stops at the largest";
}

void RoundScoreOfTheSmallestInt(Driver& game) {
    AtOwnTable(game);
    Bend<RoundOverBody>(game, [id = Me(game).id](RoundOverBody& over) {
        for (RoundResult& result : over.results) {
            if (result.accountId == id) result.score = kSmallest;
        }
    });
    AwaitOwnTurn(game);
    PlayHand(game);
    game.Await([] { return DigitRow(SeatAt(), "-2147483648") != nullptr; });
    EXPECT_EQ(DigitRow(SeatAt(), "-2147483648")->position().x, -3) << "placed as a score of two digits or more";
}

void OwnLevelBeyondAnInt(Driver& game) {
    Me(game).values[CZnVType::Level] = (int64_t{1} << 32) + 5;
    EnterHall(game);
    OpenRanks(game);
    ShowRanking(game, "等级榜");
    const std::vector<engine::Sprite*> ownRows = FindPictures("imgRank_Black");
    ASSERT_EQ(ownRows.size(), 1u);
    std::vector<std::string> rings;
    for (const engine::Sprite* ring : FindPictures("ring_grade")) {
        for (const engine::Node* above = ring; above; above = above->parent()) {
            if (above == ownRows.front()->parent()) rings.push_back(ring->texture()->name());
        }
    }
    EXPECT_THAT(rings, testing::ElementsAre(testing::HasSubstr("ring_grade08"))) << "the highest grade's ring";
}

/// The table files put in the update folder, where they take the place of the pack's.
using Files = std::vector<std::pair<std::string, std::string>>;

/// Beside a free tournament, which the list opens on, the master tournament's prize pool is beyond an int, its chips
/// and the minutes of its add-on are near the limit, and its prize shares are a rate of 10000, no number and a quarter.
const Files kAbsurdPrizes = {
    {"Table/Champ.csv",
     "PID,NxtID,Group,Order,Title,TitleRes,Icon,Date,Week,Start,Delay,JoinLmt,Cost,Ticket,OnlyTicket,Jeton,Bonus,"
     "PoolType,PoolMode,ShareEnd,AnteUp,AnteEnd,Rebuy,RebuyTime,Special,Exclusive,ShowOnTM,ShowOffTM,Desc\n"
     "2011,2012,1,1,新手免费赛,5101,5001,,1,0:00:00,1440,3|6,0,0,0,1000,20000,0,1,3,1,10,0,0,0,,,,全天\n"
     "2041,2042,2,4,大师争霸赛,5104,5004,,1,21:00:00,179,3|9,20000,0,0,2000000000,5000000000,0,2,5,2,10,20000,"
     "2000000000,0,,,,高手\n"},
    {"Table/Share2.csv", "Rate,Ring,Money,item1,count1\n10000,2,0,8,1\nnan,0,0,11,1\n0.25,0,0,10,1\n"},
};

/// The first visible text that begins so.
std::string Line(std::string_view start) {
    for (const std::string& text : Texts()) {
        if (text.starts_with(start)) return text;
    }
    return {};
}

void PrizesOfAbsurdTables(Driver& game) {
    EnterHall(game);
    OpenTournaments(game, "Coins");
    OpenTournamentDetail(game, kMasterChamp);
    // Half as many chips again, and the minutes of so many rising antes, are the largest int.
    EXPECT_EQ(Line("增购："), "增购：开赛2147483647分钟时可用2万游戏币兑换2147483647记分牌");
    game.Tap("奖  励");
    game.Await([] { return Topmost<CZunLyrBonus>() != nullptr; });
    // The pool stops at the largest int, 21.47 hundred million, and so does the share that would exceed it.
    const std::string prizes = DigitsUnder(*Topmost<CZunLyrBonus>());
    EXPECT_THAT(prizes, testing::HasSubstr("21p47y")) << "the largest int";
    EXPECT_THAT(prizes, testing::HasSubstr("5p36y")) << "a quarter of the largest int";
    EXPECT_THAT(prizes, testing::Not(testing::HasSubstr("-"))) << "no share wraps round";
}

struct Absurd {
    const char* name;
    void (*play)(Driver&);
    Files files;
};

class AbsurdNumbers : public testing::TestWithParam<Absurd> {};

TEST_P(AbsurdNumbers, AreHeldInRangeAndTheGameGoesOn) {
    const TempFolder data;
    for (const auto& [name, text] : GetParam().files) {
        const std::filesystem::path file = data / "ResUpdate" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    Driver game({.launch = {.dataFolder = data.Path()}});
    GetParam().play(game);
    game.Wait(3);
}

INSTANTIATE_TEST_SUITE_P(
    From, AbsurdNumbers,
    testing::Values(Absurd{"Countdown", CountdownOfTheLargestInt}, Absurd{"TableId", JoinReplyForTheLargestTableId},
                    Absurd{"Rebuy", RebuyOfTheLargestInt}, Absurd{"RoundScore", RoundScoreOfTheSmallestInt},
                    Absurd{"Level", OwnLevelBeyondAnInt}, Absurd{"PrizeTables", PrizesOfAbsurdTables, kAbsurdPrizes}),
    [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace drive
