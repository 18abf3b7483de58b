/*
 * Plays the scripted lesson from the welcome to a real table and checks its cards, sounds, reward
 * and reports to the server. The fixture's PlayThrough goes through every scripted deal, after
 * which RowsOf reads the seats back so that the game's own rules can judge them. Seats are taken
 * by index from Visible: 1 is the opponent on the right and 2 the player's own. The fantasy dialog
 * and the seats' deal animations are also called directly, without playing up to them.
 */
#include <set>

#include "config/Lookups.h"
#include "engine/services/Audio.h"
#include "model/player/CardPictures.h"
#include "screens/tutorial/FixedCards.h"
#include "screens/tutorial/lesson/Lesson.h"
#include "screens/tutorial/lesson/LessonFantasy.h"
#include "screens/tutorial/lesson/LessonSeat.h"
#include "screens/tutorial/lesson/Script.h"
#include "tests/tutorial/TutorialTest.h"
#include "tools/drive/LobbySteps.h"

namespace drive {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Scores the row as soon as it is laid out, so that no caller hands an unscored row to IsFoul or
// JudgeHand.
CZnPickCrd Evaluated(RowId id, std::span<const CZnCard> cards) {
    CZnPickCrd row = CZnPickCrd::LaidOut(id, cards);
    row.makePokerScore();
    return row;
}

// Reads the slots on screen and not the script, so a card that landed in the wrong row changes the
// verdict.
Rows RowsOf(const CZunHelpSeat& seat) {
    Rows rows;
    for (RowId id : {RowId::Top, RowId::Middle, RowId::Bottom}) {
        std::vector<CZnCard> cards;
        for (const CZunCardNd* slot : seat.GetPokerNd(id).GetCrdNds()) cards.push_back(slot->Card());
        rows[RowIndex(id)] = Evaluated(id, cards);
    }
    return rows;
}

class Lesson : public TutorialTest {
protected:
    // The deals must run in order: each is confirmed before the cards of the next can be placed.
    void PlayThrough() {
        HearExplanations(*this);
        for (size_t deal = 0; deal < lesson::kDeals.size(); ++deal) {
            PlaceGuidedCards(*this, deal);
            Tap("确 定");
        }
        HearTheScore(*this);
    }
};

TEST_F(Lesson, ANewPlayerPlaysItTwiceIsPaidOnceAndReachesARealTable) {
    Tap("开始教学");
    PlayThrough();
    EXPECT_TRUE(Shows("恭喜你学会了"));
    // Finishing the lesson reports nothing by itself. The report goes out when the player chooses
    // to replay it or to leave for a table.
    EXPECT_THAT(Reports(), IsEmpty());

    Tap("再来一次");
    Await("我是程程");
    EXPECT_FALSE(ShowsPicture("Cards/one_"));
    // The replay has sent the one report and the server has paid 300 for it. The second run and
    // the way to the table must add neither coins nor another report.
    Await([this] { return CoinsGained() == 300; });
    PlayThrough();
    EXPECT_EQ(CoinsGained(), 300);

    Tap("开始游戏");
    AwaitTable(*this);
    EXPECT_FALSE(IsOpen(StageTag::TutorialLesson));
    EXPECT_THAT(Reports(), ElementsAre(ValueChange::TutorialCompleted));
}

TEST_F(Lesson, APlayerWhoHasDoneItReplaysAndLeavesWithoutTellingTheServer) {
    Tap("开始教学");
    // The flag falls after the lesson has begun, so the lesson must look at it when it would
    // report and not rely on what it was at the start.
    server::SetFlag(Server(), Me(*this), CAcf::TutorialPending, false);
    Await([] { return g_pSelf->NoFlag(CAcf::TutorialPending); });
    PlayThrough();
    Tap("再来一次");
    Await("我是程程");
    PlayThrough();
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_EQ(CoinsGained(), 0);

    Tap("开始游戏");
    AwaitTable(*this);
    EXPECT_EQ(QuickStarts(), 1U);
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(Lesson, WhatItTeachesIsTrueToTheRules) {
    const std::vector<CZnCard> sample = FixedCards(GetHelpChengCrdMap());
    ASSERT_EQ(sample.size(), kPlacedCardCount);
    const std::span cards(sample);
    // The sample is ordered from the bottom row up: the first five cards are the bottom, the next
    // five the middle and the last three the top.
    EXPECT_FALSE(IsFoul({Evaluated(RowId::Top, cards.last(3)), Evaluated(RowId::Middle, cards.subspan(5, 5)),
                         Evaluated(RowId::Bottom, cards.first(5))}));

    Tap("开始教学");
    PlayThrough();
    const std::vector<CZunHelpSeat*> seats = Visible<CZunHelpSeat>();
    const Rows theirs = RowsOf(*seats.at(1));
    const Rows mine = RowsOf(*seats.at(2));
    EXPECT_EQ(JudgeHand(theirs, false), HandVerdict::Foul);
    EXPECT_EQ(JudgeHand(mine, false), HandVerdict::EntersFantasy);
    // The text that the rules give for each of the player's rows must stand on the screen, or the
    // lesson would name a hand wrongly.
    for (const CZnPickCrd& row : mine) EXPECT_NE(FindLabel(row.GetScoreTxt()), nullptr) << row.royalty;
    // The opponent goes in as fouled and without royalties, matching the verdict above, and the
    // result must be the total that the script announces.
    EXPECT_EQ(PointsAgainst({mine, false, RoyaltyTotal(mine)}, {theirs, true, 0}), lesson::kTotalScore);

    std::set<std::string> faces;
    // A set counts a picture once however many sprites show it, so a repeated card lowers the sum
    // just as a lost one does.
    for (const engine::Sprite* face : FindPictures("Cards/one_")) faces.insert(face->texture()->name());
    EXPECT_EQ(faces.size(), 2 * kPlacedCardCount + 4) << "a card is dealt twice, or a discard is missing";

    Tap("开始游戏");
    AwaitTable(*this);
    EXPECT_THAT(Reports(), ElementsAre(ValueChange::TutorialCompleted));
}

TEST_F(Lesson, OnlyTheShownMoveCanBeMade) {
    Tap("开始教学");
    HearExplanations(*this);
    // Tries a move that must fail. A card whose turn it is not stays put even while pressed (lifts
    // is false). The card to be moved does follow the finger, but goes home when it is let go
    // anywhere except its own row.
    const auto expectRefused = [this](std::string_view card, Point to, bool lifts) {
        const Point home = PointOfFace(*this, card);
        Press(home);
        Move(to);
        EXPECT_EQ(PointOfFace(*this, card) != home, lifts) << card;
        Release(to);
        Wait(0.2f);
        EXPECT_EQ(PointOfFace(*this, card), home) << card;
    };
    AwaitPicture("imgHand");
    expectRefused("4h", PointOfLessonRow(RowId::Middle), false);
    EXPECT_TRUE(ShowsPicture("imgHand"));
    expectRefused("3h", PointOfLessonRow(RowId::Top), true);
    expectRefused("3h", {572, 342}, true);
    expectRefused("3h", PointOfFace(*this, "Jh"), true);
    // The hand picture stays through a press on the wrong card, goes once the right card has been
    // picked up, and returns when the next move is due.
    EXPECT_FALSE(ShowsPicture("imgHand"));

    Drag(PointOfFace(*this, "3h"), PointOfLessonRow(RowId::Middle));
    EXPECT_TRUE(ShowsPicture("imgHand"));
    // A card that has been placed is fixed and no longer lifts. The confirm button is held back
    // until the second card, 4h, is down too.
    expectRefused("3h", PointOfLessonRow(RowId::Bottom), false);
    EXPECT_FALSE(Shows("确 定"));
    Drag(PointOfFace(*this, "4h"), PointOfLessonRow(RowId::Middle));
    Tap("确 定");

    AwaitPicture("imgHand");
    expectRefused("8s", PointOfLessonRow(RowId::Bottom), false);
    expectRefused("9d", PointOfLessonRow(RowId::Middle), true);
}

TEST_F(Lesson, SkippingLeadsToTheTestOnlyWhileTheRewardIsOpen) {
    Tap("开始教学");
    HearExplanations(*this);
    Wait(4.6f);  // cards are in the air
    Tap("跳过教学");
    Await(StageTag::TutorialTest);
    EXPECT_THAT(Stack(), ElementsAre(StageTag::TutorialTest, StageTag::Hall));

    TapPicture("btn_BackNew");
    Tap("确定");
    // Giving up the test clears the pending flag on the client. With no reward left to earn, the
    // second skip goes to the hall and not to the test.
    Await([] { return g_pSelf->NoFlag(CAcf::TutorialPending); });
    OpenSettingsMenu(*this);
    TapPicture("txt_playset01");
    Await(StageTag::TutorialWelcome);
    Tap("开始教学");
    Tap("跳过教学");
    EXPECT_THAT(Stack(), ElementsAre(StageTag::Hall));
}

TEST_F(Lesson, ItsFantasyLandHandsThirteenCardsToTheOwnSeat) {
    const CZunHelpAnti* board = CZunHelpAnti::create(*CGavoHelpTable::create());
    Await([board] { return !board->IsBlocked(); });  // it has popped in
    // Confirming before any card is laid is refused with a hint about thirteen cards. The
    // automatic layout then fills the rows, and the second confirmation closes the dialog.
    Tap("确 认");
    EXPECT_TRUE(Shows("十三张牌"));
    Tap("自动摆牌");
    Tap("确 认");
    Await([] { return !Topmost<CZunHelpAnti>(); }, 1);
    EXPECT_TRUE(std::ranges::all_of(RowsOf(*Topmost<CZunHelpSeat>()), &CZnPickCrd::isCardValid));
}

TEST_F(Lesson, ItsCardsKeepThePlainFaceWhateverStyleThePlayerChose) {
    int secondStyle = 0;
    // The style's item is found by type and value, so the test does not depend on its id. If
    // several items matched, the last one visited would be used.
    for (const auto& [id, item] : Server().data.items) {
        if (item.type == CZnItmT::CardFace && item.value == 2) secondStyle = id;
    }
    ASSERT_NE(secondStyle, 0);
    server::SetValue(Server(), Me(*this), CZnVType::CardFace, secondStyle);
    // Were the lesson started before the client knows the new style, plain faces would prove
    // nothing.
    Await([] { return GetChangeCard() == 2; });

    Tap("开始教学");
    PlayThrough();
    EXPECT_TRUE(ShowsPicture("Cards/one_"));
    EXPECT_FALSE(ShowsPicture("Cards/two_")) << "a discard wears the player's style";
}

TEST_F(Lesson, ASeatDealsNoMoreThanAFullRowOfBacks) {
    Tap("开始教学");
    Await("下一步");
    const std::vector<CZunHelpSeat*> seats = Visible<CZunHelpSeat>();
    ASSERT_EQ(seats.size(), 3U);
    // 14 is cut to a full row, 13 is dealt as asked, and 0 and -2 deal nothing. A negative count
    // must be caught before it is turned into an unsigned size, where it would be huge.
    const struct {
        int asked;
        size_t dealt;
    } kCases[] = {{14, kFullRowSize}, {13, 13}, {0, 0}, {-2, 0}};
    for (const auto& deal : kCases) {
        for (const bool right : {true, false}) {
            CZunHelpSeat& seat = *seats.at(right ? 1 : 2);
            // Only the difference counts, since other backs may already be on the table.
            const size_t before = FindPictures(GetCrdBkgA()).size();
            engine::audio::takeRecentEffects();
            right ? seat.RunDealRightAnima(deal.asked) : seat.RunDealDownAnima(deal.asked);
            EXPECT_EQ(FindPictures(GetCrdBkgA()).size() - before, deal.dealt)
                << deal.asked << (right ? " right" : " own");
            // Every card of the deal is heard as it begins, before the first has left.
            EXPECT_EQ(
                static_cast<size_t>(std::ranges::count(engine::audio::takeRecentEffects(), "Sound/Licensing.mp3")),
                deal.dealt)
                << deal.asked << (right ? " right" : " own");
            // Clears this deal's cards, so that none of them disappears while the next case is
            // being counted.
            seat.RemoveTempDealCrd();
        }
    }
}

}  // namespace
}  // namespace drive
