/*
 * Drives the ranking lists, and the cards opened from them, from the share dialog or by a
 * tournament's result, through the client and a server that the test can reach directly. Numbers
 * on these screens are pictures, so a test turns them back into text from the names of the sprites
 * that lie in an area. What the client asked for is read from the messages it sent. Values of the
 * own account are set before the hall is entered, so that the client starts out with them.
 */
#include <fstream>

#include "engine/draw/Texture.h"
#include "model/player/CardPictures.h"
#include "model/store/DataStore.h"
#include "protocol/wire/TournamentMessages.h"
#include "screens/community/ranks/RankLists.h"
#include "screens/community/share/Share.h"
#include "tests/community/CommunityTest.h"
#include "tools/server/World.h"

namespace {

using namespace drive;

class Ranks : public CommunityTest {
protected:
    /// The signs of one number font whose middles lie in the area, in drawing order.
    static std::string SignsIn(engine::Rect area, const std::string& font) {
        std::string signs;
        for (const engine::Sprite* sign : FindPictures(font)) {
            // The sign is the one character that follows the font's prefix in the file name: a
            // name with "N011_5" gives "5". A name that ended with the prefix would make at()
            // throw.
            const std::string& file = sign->texture()->name();
            if (area.contains(sign->worldBounds().center())) signs += file.at(file.find(font) + font.size());
        }
        return signs;
    }
    static std::string OwnPlace() { return SignsIn({115, 378, 114, 82}, "N004_"); }
    static std::string PlaceOnCard() { return SignsIn({620, 340, 180, 70}, "N011_"); }

    size_t TimesAskedFor(DataSet set) {
        return std::ranges::count(Requests<RequestDataBody>(), set, &RequestDataBody::sets);
    }
};

TEST_F(Ranks, ShowMedalsAndTheOwnPlace) {
    Me().values[CZnVType::Level] = 99;
    EnterHall(*this);
    OpenRanks(*this);
    EXPECT_TRUE(ShowsPicture("imgRankBkg001") && ShowsPicture("imgRankBkg003"));
    EXPECT_TRUE(Shows("未上榜"));

    // Counts medals whose middle lies in the area that also holds the own place. The test compares
    // two counts, so a medal that was there before does no harm.
    const auto ownMedals = [] {
        return std::ranges::count_if(FindPictures("icnList01"), [](auto* medal) {
            return engine::Rect(115, 378, 114, 82).contains(medal->worldBounds().center());
        });
    };
    const auto before = ownMedals();
    ShowRanking(*this, "等级榜");
    EXPECT_FALSE(Shows("未上榜"));
    EXPECT_EQ(ownMedals(), before + 1);

    for (const auto& [place, signs] : {std::pair{4, "4"}, {99, "99"}, {100, "99+"}}) {
        // A place is the index plus one: index 3 reads "4" and index 98 reads "99". Index 99 is
        // place 100, which has no number of its own and reads "99+".
        std::vector<CZnTopDT> list(100);
        list.at(place - 1).accountId = Me().id;
        g_pDTMng->CopyTopList(CZnTopType::Wealth, list);
        Tap("财富榜");
        EXPECT_EQ(OwnPlace(), signs);
        EXPECT_TRUE(ShowsPicture("imgTxtHide"));
    }
}

TEST_F(Ranks, NamesShowAsTyped) {
    constexpr std::string_view kName = "{0xFF0000}#3#夜航船";
    Server().accounts.FindByNickname("夜航船")->nickname = kName;
    EnterHall(*this);
    Await(kName);
    OpenRanks(*this);
    // Both labels must hold the name with its braces and hashes; neither part may turn into a
    // colour or an expression picture.
    Await([&] { return std::ranges::count(Texts(), std::string(kName)) == 2; });
    EXPECT_TRUE(FindPictures("imgExpression").empty());
}

TEST_F(Ranks, AListThatDoesNotComeIsAskedForOnce) {
    EnterHall(*this);
    Server().controls.ignored.insert(MessageId::RequestData);
    // The stored list is emptied and requests stay unanswered from here on, so the notice of an
    // empty ranking is what must show.
    g_pDTMng->CopyTopList(CZnTopType::Wealth, {});
    CZunLyrRankList::create(CRankTag::Level);
    Await("没有排行信息");
    EXPECT_TRUE(ShowsPicture("imgLevel"));
    EXPECT_EQ(TimesAskedFor(DataSet::WealthRanks), 1U) << "the screen first opens on the wealth list";
    // Coming back to a list that never arrived must not send its request again, so both counts
    // below stay at one.
    ShowRanking(*this, "手牌榜");
    ShowRanking(*this, "等级榜");
    ShowRanking(*this, "财富榜");
    EXPECT_TRUE(Shows("没有排行信息"));
    EXPECT_EQ(TimesAskedFor(DataSet::LevelRanks), 1U);
    EXPECT_EQ(TimesAskedFor(DataSet::WealthRanks), 1U);
}

TEST_F(Ranks, ARowOpensThePlayersCardAndItsMagnifierHisBestHand) {
    EnterHall(*this);
    OpenRanks(*this);
    ShowRanking(*this, "手牌榜");
    // This point is the magnifier of the second row. The point further left at the same height,
    // tapped below, opens the player's card instead.
    Tap({827, 210});
    AwaitPicture("txt_player_best");
    const server::Account& second = *Server().accounts.Find(g_pDTMng->GetTopList(CZnTopType::BestHand).at(1).accountId);
    ASSERT_EQ(FindPictures("Cards/").size(), 13U);
    for (size_t i = 0; i < 13; ++i) {
        const CZnCard& card = second.bestHand.at(i);
        EXPECT_EQ(FindPictures("Cards/")[i]->texture()->name(), GetCardFace(card.suit, card.rank));
    }
    EXPECT_EQ(PlaceOnCard(), "2");
    EXPECT_FALSE(Shows("分享到"));

    CloseDialog(*this);
    Tap({500, 210});
    Await(StageTag::PlayerCard);
    EXPECT_TRUE(Shows(second.signature));
}

TEST_F(Ranks, SharingWritesThePictureOfTheCard) {
    EnterHall(*this);
    OpenRanks(*this);
    Tap("分 享");
    EXPECT_EQ(PlaceOnCard(), "99+");
    TapPicture("imgWeiXin");

    std::ifstream file(DataFolder() / "GavoShare.png", std::ios::binary);
    const auto picture = engine::Image::decode(std::string(std::istreambuf_iterator<char>(file), {}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 902);
    EXPECT_EQ(picture->height, 453);
    const engine::Image screen = Capture();
    // The card's corner is at (117, 70) on the screen, so its pixel (200, 230) is compared with
    // (317, 300). The differences of the three channels are added up and must stay under 45.
    for (const auto& [x, y] : {std::pair{200, 230}, {63, 45}, {850, 400}}) {
        const engine::Color saved = picture->colorAt(x, y);
        const engine::Color shown = screen.colorAt(117 + x, 70 + y);
        EXPECT_EQ(picture->alphaAt(x, y), 255);
        EXPECT_LT(std::abs(saved.r - shown.r) + std::abs(saved.g - shown.g) + std::abs(saved.b - shown.b), 45) << x;
    }
}

TEST_F(Ranks, TheOwnBestHandCardLooksUpTheOwnPlace) {
    Me().values[CZnVType::BestHandScore] = 999;
    EnterHall(*this);
    // The account on view is another player's, so the place 1 at the end has to come from the own
    // account with its score of 999.
    g_ViewDT->accountId = server::HousePlayers(Server()).front()->id;
    CZunLyrShare::create(0);
    // The card first shows 0 and later the place it has looked up, hence one wait for any sign and
    // another for a sign other than 0.
    Await([] { return !PlaceOnCard().empty(); });
    EXPECT_EQ(PlaceOnCard(), "0");
    EXPECT_EQ(FindPictures(GetCrdBkgA()).size(), 13U) << "no hand has been played yet";
    Await([] { return PlaceOnCard() != "0"; });
    EXPECT_EQ(PlaceOnCard(), "1");
}

TEST_F(Ranks, ATournamentsResultShowsWhatWasWon) {
    EnterHall(*this);
    // Coins, an item with a picture and item 9999, which gets a general picture, each take a
    // different way to what the card shows.
    const struct {
        CZnChmpEnd result;
        std::string_view picture;
        std::string_view coins;
    } cases[] = {{{.coinsWon = 500, .place = 2}, "imgTxtHuo", "500"},
                 {{.place = 2, .itemIds = {7}, .itemCounts = {1}}, "ImgItem/tablet", ""},
                 {{.place = 2, .itemIds = {9999}, .itemCounts = {1}}, "imgJingCai", ""}};
    for (const auto& [result, picture, coins] : cases) {
        Server().Send(Me(), ChampOverBody{result});
        Await(StageTag::Share);
        EXPECT_TRUE(ShowsPicture(picture)) << picture;
        EXPECT_EQ(PlaceOnCard(), "2");
        EXPECT_EQ(SignsIn({520, 140, 380, 130}, "N011_"), coins);
        // Without closing, the next wait for the share card would be met at once by this one.
        CloseDialog(*this);
    }
}

}  // namespace
