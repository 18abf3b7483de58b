// Whole rounds: the countdown, the settlement, leaving, going broke and watching.

#include <map>
#include <set>

#include "GavoUtil/Clock.h"
#include "engine/animation/Skeleton.h"
#include "engine/services/Audio.h"
#include "model/player/CardPictures.h"
#include "tests/table/TableTest.h"

namespace {

using namespace drive;
using testing::ElementsAre;

/// Placed in order: a pair of tens, a pair of eights and a high card.
constexpr std::string_view kPairs = "Ts Th Jh 6s 5h  8d 8c Qs  Jd 9s Qh  4d 7s Qc  6c 5s Tc";

class RoundTest : public TableTest {
protected:
    /// The labels beside a seat's rows, from the top: royalty and row, thrice, and then the scoop.
    static Texts RowScores(CZnSeatId seat) {
        // Sorted by falling height, so the texts come out from the top down. Of two labels at the
        // same height only one would be kept.
        std::map<float, std::string, std::greater<>> byHeight;
        for (const engine::Label* label : Visible<engine::Label>()) {
            // A label may sit several levels below its row, so the search climbs until it meets a
            // row that belongs directly to this seat.
            for (const Node* node = label; node; node = node->parent()) {
                const auto* row = dynamic_cast<const CZunNdPoker*>(node);
                if (row && row->parent() == &SeatAt(seat)) byHeight[label->worldBounds().center().y] = label->text();
            }
        }
        Texts texts;
        for (const auto& [height, text] : byHeight) texts.push_back(text);
        return texts;
    }

    void GoBroke() {
        Deal({kFoul, kFlush});
        // The stake is cut on the server after the deal, so the lost hand costs more than the
        // player has and the offer to buy in follows.
        MySeat().chips = 10;
        PlayHand(*this);
        Await("游戏币不足, 是否购入？");
    }
};

TEST_F(RoundTest, TheCountdownShowsEachSecondOnce) {
    Deal({kFlush, kFoul});
    Texts numerals;
    Await([&] {
        const auto* numeral = ActiveTable().child<engine::Skeleton>(CZunLyrTable::kDealCountdown);
        // A numeral is noted only when it differs from the last one, so one that came back, as in
        // 03, 02, 03, would show up in the list.
        if (numeral && (numerals.empty() || numerals.back() != numeral->movement())) {
            numerals.emplace_back(numeral->movement());
        }
        return ShowsPicture("imgDealer");
    });
    EXPECT_THAT(numerals, ElementsAre("03", "02", "01"));
    // It ends by itself with the last half second, whether or not the round has begun.
    EXPECT_TRUE(Until([] { return !ShowsAnimation("daojishi"); }, 0.5f));
}

TEST_F(RoundTest, ALongerCountdownLastsIntoTheRoundUntilTheFirstDeal) {
    Deal({kFlush, kFoul});
    const auto counting = [] { return ActiveTable().child(CZunLyrTable::kDealCountdown) != nullptr; };
    Await(counting);
    // Announces nine seconds while a shorter count is running. The longer one takes over and is
    // still there when the dealer mark appears.
    Server().Send(Me(*this), WillDealBody{ActiveTable().TableId(), 9});
    AwaitPicture("imgDealer");
    EXPECT_TRUE(counting());
    // The deal comes well before the nine seconds are out, and ends the count.
    EXPECT_TRUE(Until([&] { return !counting(); }, 2));
    AwaitOwnTurn(*this);
}

TEST_F(RoundTest, AThreePlayerRoundShowsItsHandsScoresAndChips) {
    Deal({kFlush, kFoul, kPairs});
    // Each street's announcements: the own row, and whatever the others complete before the next turn.
    std::set<Ref<Node>> announcements;
    std::map<std::string, int> counts;
    const auto watchUntil = [&](const std::function<bool()>& condition) {
        Await([&] {
            for (const char* name : {"Made_hand_05", "Made_hand_06", "Made_hand_07", "Made_hand_09", "Made_hand_10"}) {
                // The insert succeeds only for a label not met before, so one that stays for many
                // frames counts once. The set holds on to the labels, which keeps a later one from
                // passing for an earlier one at the same address.
                for (Sprite* label : FindPictures(name)) counts[name] += announcements.insert(label).second;
            }
            return condition();
        });
    };
    for (int street = 0; street < 5; ++street) {
        watchUntil([] { return SeatAt().Timer().SecondsLeft() > 0; });
        PlayStreet(*this);
    }
    watchUntil([] { return ActiveTable().HasSettlement(); });
    EXPECT_EQ(counts, (std::map<std::string, int>{{"Made_hand_05", 1},     // the flush
                                                  {"Made_hand_06", 1},     // three aces
                                                  {"Made_hand_07", 3},     // pairs
                                                  {"Made_hand_09", 1},     // two pairs
                                                  {"Made_hand_10", 3}}));  // high cards

    AwaitPicture("Bkg_Win");
    ASSERT_EQ(FindPictures("bkg_daopei_01").size(), 1u);
    EXPECT_EQ(FindPictures("bkg_daopei_01")[0]->parent(), &SeatAt(CZnSeatId::Left));
    // The result is on screen, but the chips have not moved yet.
    EXPECT_EQ(SeatAt().Head().Chips(), 1000);

    AwaitPicture("bkg_JetonAnima");
    // Both rivals are beaten, so each figure is the sum of two duels: 1 a row, 4 for the flush and
    // 3 for the scoop from each. The total of 20 points makes the 200 chips awaited below, 10 a
    // point.
    EXPECT_THAT(RowScores(CZnSeatId::Bottom), ElementsAre("+0", "+2", "+0", "+2", "+8", "+2", "+6"));
    // The foul hand loses each row and the scoop to both others, but pays for the flush only once:
    // 16 points in all.
    EXPECT_THAT(RowScores(CZnSeatId::Left), ElementsAre("+0", "-2", "+0", "-2", "-4", "-2", "-6"));
    Await([] { return SeatAt().Head().Chips() == 1200; });  // once the chips have flown
    for (const server::Seat* seat : ServerTable(*this).Seats()) {
        EXPECT_EQ(ActiveTable().GetSeatLyrBy(seat->player->id)->Head().Chips(), seat->chips);
    }

    Await([] { return ShowsAnimation("daojishi"); });
    for (const char* gone : {"Cards/one_", "bkg_daopei_01", "bkg_score_frame", "bkg_JetonAnima"}) {
        EXPECT_FALSE(ShowsPicture(gone)) << gone;
    }
}

TEST_F(RoundTest, AnotherCardStyleDoesNotWindTheTimerBack) {
    Deal({kFlush, kFoul});
    AwaitOwnTurn(*this);
    // Ten seconds have to pass first, or a timer that was started again would show nearly the same
    // number.
    Wait(10);
    const int left = SeatAt().Timer().SecondsLeft();
    TableManager().RefFourColorCrd();
    EXPECT_EQ(SeatAt().Timer().SecondsLeft(), left);
    PlayStreet(*this);
}

TEST_F(RoundTest, LeavingInMidHandAsksFirst) {
    Deal({kFlush, kFoul});
    AwaitOwnTurn(*this);
    TapTableMenu(*this, "btnSetB01");
    Await("退出牌桌后将由系统托管");
    Tap("取消");
    // Asking alone must not tell the server anything; the request goes out only after the
    // confirmation.
    EXPECT_TRUE(Operations(PlayOp::Leave).empty());

    TapTableMenu(*this, "btnSetB01");
    Tap("确定");
    Await(StageTag::Hall);
    EXPECT_EQ(FindTableManager(), nullptr);
}

TEST_F(RoundTest, APlayerFreeToLeaveGoesWithoutBeingAsked) {
    Deal({kFlush, kFoul});
    AwaitOwnTurn(*this);
    ServerTable(*this).SetFlag(MySeat(), JoinFlag::LeaveFreely, true);
    // The client decides whether to ask, so it must know of the flag before the menu is used.
    Await([] { return ActiveTable().GetJoinSelf()->Has(JoinFlag::LeaveFreely); });
    TapTableMenu(*this, "btnSetB01");
    EXPECT_FALSE(Shows("退出牌桌后将由系统托管"));
    EXPECT_EQ(Operations(PlayOp::Leave).size(), 1u);
    Await(StageTag::Hall);
}

TEST_F(RoundTest, LeaveAfterTheRoundIsThrottledAndThenHonoured) {
    Deal({kFlush, kFoul});
    // The comma makes the wait come first, so the seconds are read once the own turn has begun.
    // The next line waits for a tick, so that the taps follow right after it.
    const int seconds = (AwaitOwnTurn(*this), SeatAt().Timer().SecondsLeft());
    Await([&] { return SeatAt().Timer().SecondsLeft() < seconds; });
    Tap("下局离开");
    // The throttle is kept for each toggle: this one passes at once, while the second tap on the
    // first is refused and leaves its flag set.
    Tap("自动带入");
    Tap("下局离开");
    EXPECT_TRUE(Shows("点的太快了"));
    EXPECT_TRUE(MySeat().Has(JoinFlag::LeaveAfterRound) && MySeat().Has(JoinFlag::AutoBuyIn));
    EXPECT_EQ(FindPictures("img_Select").size(), 2u);
    PlayHand(*this);
    Await(StageTag::Hall);
}

TEST_F(RoundTest, AClockThatTheServerSetsBackLocksNeitherToggle) {
    Deal({kFlush, kFoul});
    AwaitOwnTurn(*this);
    for (const auto& [label, op] :
         {std::pair{"下局离开", PlayOp::ToggleLeaveAfterRound}, {"自动带入", PlayOp::ToggleAutoBuyIn}}) {
        SCOPED_TRACE(label);
        Tap(label);
        // The second tap now seems to come an hour before the first. The negative gap must not
        // count as too short, or the toggle would stay locked for that hour.
        server::SetValue(Server(), Me(*this), CZnVType::ServerTime, GetCurTM() - 3600);
        Wait(0.1f);
        Tap(label);
        EXPECT_FALSE(Shows("点的太快了"));
        EXPECT_EQ(Operations(op).size(), 2u);
    }
}

TEST_F(RoundTest, ABrokePlayerMayBuyInAgain) {
    GoBroke();
    Tap("购买");
    Await("您购入游戏币1000");
    AwaitOwnTurn(*this);
    // Exactly the amount bought: the lost hand took the last ten chips and left no debt.
    EXPECT_EQ(SeatAt().Head().Chips(), 1000);
}

TEST_F(RoundTest, ABrokePlayerMayLeave) {
    GoBroke();
    Tap("离开");
    Await(StageTag::Hall);
}

TEST_F(RoundTest, ASpectatorSeesBacksAndThenSitsDownAtTheBottom) {
    server::Table& table = WatchHouseTable(*this, 2);
    EXPECT_FALSE(Shows("下局离开"));
    Await([] { return SeatAt(CZnSeatId::Left).Timer().SecondsLeft() > 0; });
    // The five cards of the player whose turn it is are seen from the back; the next check makes
    // sure that no face is drawn.
    EXPECT_EQ(FindPictures("bkg_playboard").size(), 5u);
    EXPECT_FALSE(ShowsPicture("Cards/one_"));

    // With the first seat free, the screen has to turn to put him at the bottom.
    server::Account& first = *table.Seats().front()->player;
    AwaitRoundOver(*this);
    table.Leave(first);
    Await([] { return SeatAt(CZnSeatId::Left).UserId() == 0; });
    const int32_t neighbour = SeatAt(CZnSeatId::Right).UserId();
    Tap("坐  下");
    Await([] { return SeatAt().IsRealSelf(); });
    // He takes the free seat and is turned to the bottom. The player who was on the right is now
    // the next one round and appears on the left.
    EXPECT_EQ(SeatAt(CZnSeatId::Left).UserId(), neighbour);
    EXPECT_TRUE(Shows("邀请入座") && Shows("下局离开"));
    EXPECT_FALSE(Shows("坐  下"));
    PlayStreet(*this);
}

TEST_F(RoundTest, ADealLiesInAPileAndIsHeardAtOnceBeforeItsCardsLeave) {
    Deal({kFlush, kFoul});
    // Taking the sounds also empties the list, so this drops the ones from before the deal.
    engine::audio::takeRecentEffects();
    size_t heard = 0;
    Await([&] {
        // The number is replaced at each look, not added up. Five can therefore only come from
        // sounds that started together.
        heard = static_cast<size_t>(std::ranges::count(engine::audio::takeRecentEffects(), "Sound/Licensing.mp3"));
        return heard > 0;
    });
    // The first deal is one seat's five cards, all of them in sight from its first frame.
    EXPECT_EQ(heard, 5u);
    EXPECT_EQ(FindPictures(GetCrdBkgA()).size(), 5u);
    AwaitOwnTurn(*this);
    PlayStreet(*this);
}

TEST_F(RoundTest, AnOwnFoulIsHeardAtItsRevealAndTheDefeatShowsTwoSecondsIntoTheRoundsEnd) {
    const auto heard = [](std::string_view sound) {
        return std::ranges::count(engine::audio::takeRecentEffects(), std::string(sound));
    };
    Deal({kFoul, kFlush});
    for (int street = 0; street < 4; ++street) PlayStreet(*this);
    // Called only to discard the sounds so far; the next count then covers just the last street.
    heard("Sound/daopei.mp3");
    PlayStreet(*this);
    AwaitPicture("bkg_dapei_00");
    EXPECT_EQ(heard("Sound/daopei.mp3"), 1);
    EXPECT_EQ(FindPictures("bkg_daopei_01").at(0)->parent(), &SeatAt());

    AwaitRoundOver(*this);
    // Not within 1.9 seconds, but within the 0.3 after that, which pins the picture to about two
    // seconds.
    EXPECT_FALSE(Until([] { return ShowsPicture("Bkg_lose"); }, 1.9f));
    EXPECT_TRUE(Until([] { return ShowsPicture("Bkg_lose"); }, 0.3f));
    EXPECT_EQ(heard("Sound/Failure.mp3"), 1);
}

}  // namespace
