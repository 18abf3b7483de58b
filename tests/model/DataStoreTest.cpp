/*
 * Tests the client's data store and the player's own values without a driver or server: clearing
 * at logout, friends and chat, the bag, rankings, card pictures and the clock. The fixture
 * supplies the global store, player and tables, which the tests fill directly and then query
 * through the lookups. Styles take two steps: the player's value names an item, and that item's
 * value is the style.
 */
#include "GavoUtil/Clock.h"
#include "model/player/CardPictures.h"
#include "model/player/ValueWatch.h"
#include "tests/model/ModelFixture.h"

namespace {

using DataStore = ModelFixture;
using Player = ModelFixture;

TEST_F(DataStore, ALogoutLeavesNothingOfTheAccountToTheNextOne) {
    g_pDTMng->address.fill("home");
    g_pDTMng->mails.emplace_back();
    g_pDTMng->CopyTopList(CZnTopType::Wealth, {{}});
    g_pSelf->bestHand.emplace_back();
    // A second create must leave the existing store and its contents alone.
    CZunDTMng::create();
    EXPECT_EQ(g_pDTMng->mails.size(), 1U);

    // Both calls are needed, as the store and the player each hold a part of the account's data.
    g_pDTMng->ClearMng();
    g_pSelf->DefaultMenber();
    EXPECT_EQ(g_pDTMng->address, CZnAddrDB{});
    EXPECT_TRUE(g_pDTMng->mails.empty());
    EXPECT_TRUE(g_pDTMng->GetTopList(CZnTopType::Wealth).empty());
    EXPECT_TRUE(g_pSelf->bestHand.empty());
    EXPECT_EQ(GetMasterID(), 0);
    // The picture falls back to 1, not to zero like the account id.
    EXPECT_EQ(g_pSelf->GetValue(CZnVType::HeadIcon), 1);
}

TEST_F(DataStore, FriendsKeepTheirPlaceAndChatIsFoundByEitherEnd) {
    g_pDTMng->Addfriend({.accountId = 1}, false);
    g_pDTMng->Addfriend({.accountId = 2}, true);
    // The second friend was put in front of the first. The update finds account 1 already listed
    // and renames it where it stands, at the back, although the flag asks for the front.
    g_pDTMng->Addfriend({.accountId = 1, .nickname = "renamed"}, true);
    EXPECT_EQ(g_pDTMng->friends.size(), 2U);
    EXPECT_EQ(g_pDTMng->friends.back().nickname, "renamed");

    // Three lines: a read one from 1, one of my own to 1, and an unread one from 2. Both ends
    // count for the conversation with 1, but my own line does not make it unread.
    g_pDTMng->chat = {{kMe, {.senderId = 1}, true}, {1, {.senderId = kMe}, false}, {kMe, {.senderId = 2}, false}};
    EXPECT_EQ(g_pDTMng->GetAccOffChatFLV(1).size(), 2U);
    EXPECT_FALSE(g_pDTMng->GetAccUrdChatFLV(1));
    EXPECT_TRUE(g_pDTMng->GetAccUrdChatFLV(2));
    // Removes both lines shared with 1, which leaves only the unread one from 2.
    g_pDTMng->RemoveOffChatFLV(1);
    EXPECT_EQ(g_pDTMng->GetUrdMsgLst().size(), 1U);
    EXPECT_TRUE(g_pDTMng->GetReadMsgLst().empty());
}

TEST_F(DataStore, TheBagMatchesOnlyConfiguredItems) {
    g_TableMng->items[20] = {.pid = 20, .type = CZnItmT::Nick};
    // Item 99 has no row in the table, so its five pieces are not found; item 20 has one and
    // counts three.
    g_pDTMng->bag = {{1, {1, 99, 5}}, {2, {2, 20, 3}}};
    EXPECT_EQ(g_pDTMng->GetBagByType(CZnItmT::Nick), g_pDTMng->GetBagDB(2));
    EXPECT_EQ(g_pDTMng->GetBagByID(99), nullptr);
    EXPECT_FALSE(g_pDTMng->HasBagItem(CZnItmT::None));
    EXPECT_EQ(g_pSelf->GetBagItemCount(20), 3);
}

TEST_F(DataStore, ARankingCountsEachAccountOnce) {
    // Account 1 is reported twice, so four reports make three players. A shared rank is allowed:
    // account 3 does not push me from rank 2.
    for (const auto& [account, rank] : {std::pair{1, 1}, {kMe, 2}, {3, 2}, {1, 4}}) {
        g_pDTMng->RefChampRank(5, {.accountId = account, .rank = rank}, 0);
    }
    EXPECT_EQ(g_pDTMng->GetRankNum(5, kMe).rank, 2);
    EXPECT_EQ(g_pDTMng->GetRankNum(5, 77).rank, 0);
    // An account without a rank still gets the number of players.
    EXPECT_EQ(g_pDTMng->GetRankNum(5, 77).playerCount, 3);
    EXPECT_EQ(g_pDTMng->GetStateOfChamp(5), ChampState::Unknown);
}

TEST_F(Player, CardPicturesFollowTheChosenStyleAndColours) {
    const CZnCard card{CCrdGrp::Club, 7};
    EXPECT_EQ(card.GetImg(), "Cards/one_blackClub07.png");
    EXPECT_EQ(CZnCard{}.GetImg(), "");

    g_pSelf->SetValue(CZnVType::CardFace, 30);
    for (const auto& [style, picture] : {std::pair{2, "Cards/two_club007.png"},
                                         {3, "Cards/third_blackClub07.png"},
                                         {4, "Cards/fourth_club07.png"},
                                         {5, ""}}) {
        // Changing the item's style is enough, since the picture is worked out anew on each call.
        // Style 5 has no pictures and gives an empty name.
        g_TableMng->items[30].value = style;
        EXPECT_EQ(card.GetImg(), picture);
    }
    g_TableMng->items[30].value = 3;
    // With four colours the club loses its black variant. GetImg2 follows the colours too, but
    // keeps to the first style whatever face is chosen.
    g_pSelf->SetValue(CZnVType::AccountFlags, AccountFlags{CAcf::FourColourCards}.Bits());
    EXPECT_EQ(card.GetImg(), "Cards/third_club07.png");
    EXPECT_EQ(card.GetImg2(), "Cards/one_club07.png");

    g_TableMng->items[31].value = 104;
    g_pSelf->SetValue(CZnVType::CardBack, 31);
    EXPECT_EQ(GetCrdBkgA(), "SmallImg/bkg_playboard03.png");
}

TEST_F(Player, TheServersTimeSetsTheClock) {
    // The handlers must be registered before a value can reach them.
    RegAllPropDTProc();
    NtfCallPropDTProc(CZnVType::ServerTime, 1000000);
    // An unrelated value must not move the clock, and the tolerance covers the seconds that pass
    // during the test.
    NtfCallPropDTProc(CZnVType::GamesPlayed, 5);
    EXPECT_NEAR(static_cast<double>(GetCurTM()), 1000000, 60);
}

}  // namespace
