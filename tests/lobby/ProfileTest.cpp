/*
 * Opens the player card, the own one and those of others, and the screens reached from it, then
 * checks two sides: what is drawn and what the server received or stored. Account data such as the
 * bag or the contacts is changed before the hall is entered, so that the client starts with it.
 * The cases cover signature, nickname, avatar, friends, hand history and watching another player.
 */
#include "engine/scene/Progress.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "screens/lobby/profile/ViewPlayer.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/drive/TableSteps.h"

namespace drive {
namespace {

constexpr Point kSignatureField{900, 378};
constexpr Point kNicknameField{500, 430};
constexpr int kRenameCard = 6;

// Counts characters, not bytes: 牌 takes three bytes in UTF-8, so 32 of them make a string of size
// 96.
std::string Repeat(std::string_view character, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += character;
    return text;
}

class Profile : public LobbyTest {
protected:
    // Needs the own card on top, since the button lies there.
    void OpenRename() {
        game.TapPicture("btn_amend");
        game.Await(StageTag::ChangeNickname);
    }
    // Needs the dialog from OpenRename. The wait is a fixed one because a refused name opens no
    // screen that could be awaited; the caller checks the outcome.
    void Rename(std::string_view nickname) {
        TypeAt(kNicknameField, nickname);
        game.Tap("确 认");
        game.Wait(0.2f);
    }
};

TEST_F(Profile, SignatureIsSentOnClosingWhenItIsNewAndFits) {
    EnterHall(game);
    const std::string longest = Repeat("牌", 32);
    // Four rounds, one message: the empty text, the text of 33 characters and the repeated one
    // send nothing, and the first text of exactly 32 is sent. The size test picks out the second
    // round alone, 99 bytes against 96.
    for (const std::string& typed : {std::string(), longest + "多", longest, longest}) {
        OpenOwnCard(game);
        TypeAt(kSignatureField, typed);
        CloseDialog(game);
        if (typed.size() > longest.size()) EXPECT_TRUE(Shows("签名长度不超过32个汉字！"));
    }
    EXPECT_EQ(Received<ChangeSignatureBody>().size(), 1U);
    OpenOwnCard(game);
    EXPECT_TRUE(Shows(longest));
}

TEST_F(Profile, SignatureWithABlockedWordIsNotSent) {
    EnterHall(game);
    OpenOwnCard(game);
    TypeAt(kSignatureField, "我是客服");
    // Closing is what would send the signature, so the check for the blocked word shows here and
    // not while typing.
    CloseDialog(game);
    EXPECT_TRUE(Shows("输入内容含有不合法字符，请重新输入"));
    EXPECT_TRUE(Received<ChangeSignatureBody>().empty());
}

TEST_F(Profile, OwnCardFollowsTheOwnPurseWhileItIsOpen) {
    EnterHall(game);
    OpenOwnCard(game);
    SetValue(CZnVType::Coins, 4321);
    SetValue(CZnVType::FantasyBeans, 876);
    // CoinDigits gathers the digits of the whole screen, so just the end is compared: 4321 coins
    // followed by 876 beans.
    EXPECT_THAT(CoinDigits(), testing::EndsWith("4321876")) << "the card's coins, then its beans";
}

TEST_F(Profile, StrangerBecomesAFriendAndIsRemoved) {
    // With no contacts at login, the first card must offer to add. Each tap closes the card, so
    // the next round opens it afresh and sees the opposite offer; adding, removing and adding
    // again leaves one contact.
    Player().contacts.clear();
    Player().offlineChat.clear();
    EnterHall(game);
    for (const char* offer : {"添加好友", "删除好友", "添加好友"}) {
        OpenRichestPlayersCard(game);
        ASSERT_TRUE(Shows(offer));
        game.Tap(offer);
        game.Await([&] { return !game.IsOpen(StageTag::PlayerCard); });
    }
    EXPECT_EQ(Player().contacts.size(), 1U);
}

TEST_F(Profile, OwnCardLeadsToItsScreensAndBack) {
    EnterHall(game);
    OpenOwnCard(game);
    for (const auto& [button, screen] :
         {std::pair{"我的道具", StageTag::Bag}, {"梦幻奖励", StageTag::FantasyRewards}, {"分   享", StageTag::Share}}) {
        game.Tap(button);
        game.Await(screen);
        CloseDialog(game);
    }
    // The card is still on top, so closing each screen has not closed the card beneath it.
    EXPECT_EQ(game.Stack().front(), StageTag::PlayerCard);
}

TEST_F(Profile, HandHistoryOpensOnlyOnceATableWasPlayed) {
    EnterHall(game);
    for (const bool played : {false, true}) {
        // The first round runs with no record and must not open the list. The second puts one
        // table with one round into the client's own store, and then there are two dialogs to
        // close: the list and the card under it.
        if (played) g_pDTMng->history.push_back({.tableId = 1, .rounds = {{{.accountId = GetMasterID()}}}});
        OpenOwnCard(game);
        game.Tap("历史牌局");
        game.Wait(0.3f);
        EXPECT_EQ(game.IsOpen(StageTag::HistoryList), played);
        if (played) CloseDialog(game);
        CloseDialog(game);
    }
}

TEST_F(Profile, AnothersCardLeadsToHisTable) {
    EnterHall(game);
    ViewPlayer(Player().contacts.front().id);
    game.Await(StageTag::PlayerCard);
    game.Tap("旁    观");
    game.TapPicture("btn_watch_normal");
    AwaitTable(game);
    // The player must arrive as the one spectator at the friend's table.
    EXPECT_EQ(ServerTable(game).Spectators(), std::vector{&Player()});
    EXPECT_FALSE(game.IsOpen(StageTag::PlayerCard));
}

TEST_F(Profile, RefilledCardShowsOnlyTheNewPlayer) {
    EnterHall(game);
    OpenOwnCard(game);
    EXPECT_EQ(FindPictures("bkg_playboard01").size(), 13U);

    // This profile arrives while the own card is open and refills it, so whatever the own player
    // had and this one lacks must vanish. Just the fifth card of the best hand is set, which turns
    // one back into a face: 13 backs become 12.
    ProfileBody veteran{.coins = 777, .accountId = 70001, .level = 9999, .nickname = "老前辈"};
    veteran.bestHand[4] = CZnCrdDT::From({CCrdGrp::Spade, 14});
    game.Server().Send(Player(), veteran);
    game.Await("老前辈");
    EXPECT_FALSE(Shows("我的道具"));
    EXPECT_TRUE(Shows("这个人很懒，什么也没留下"));
    EXPECT_EQ(FindPictures("bkg_playboard01").size(), 12U);
    EXPECT_EQ(Topmost<engine::Progress>()->percentage(), 100);

    // A change of the own coins must not reach a card that now shows someone else; it still ends
    // with 777.
    SetValue(CZnVType::Coins, 4321);
    EXPECT_THAT(CoinDigits(), testing::EndsWith("777"));

    Ignore(MessageId::PlayOp);
    game.Tap("旁    观");
    // The id arrives less 65536: 70001 becomes 4465.
    EXPECT_EQ(Received<PlayOpBody>().at(0).value, 70001 - 65536);
}

TEST_F(Profile, NicknameIsCheckedPaidForAndShown) {
    // One rename card pays for the first change, so the coins stay as they were; the second change
    // finds none and costs 20000.
    Player().bag = {{kRenameCard, 1}};
    EnterHall(game);
    const int64_t coins = Player().Coins();
    OpenOwnCard(game);
    OpenRename();
    EXPECT_TRUE(Shows("改名卡一张"));
    const std::pair<std::string_view, const char*> refused[] = {
        {" _", "昵称不能为空！"}, {kNickname, "新昵称与当前昵称相同"}, {"一二三四五六七八", "角色名长度不超出7个汉字"}};
    // All three names are typed into the same open dialog, so a refusal must leave it open. They
    // stand for a name without usable characters, the present name, and eight characters where
    // seven are allowed.
    for (const auto& [typed, tip] : refused) {
        Rename(typed);
        EXPECT_TRUE(Shows(tip)) << typed;
    }
    EXPECT_TRUE(Received<ChangeNicknameBody>().empty());

    Rename("一二三四五六七");
    EXPECT_EQ(std::ranges::count(Texts(), "一二三四五六七"), 2) << "on the card and on the bar";
    EXPECT_GT(FindPictures("btn_amend").at(0)->worldBounds().left(),
              FindLabel("一二三四五六七")->worldBounds().right());
    EXPECT_EQ(Player().Coins(), coins);

    OpenRename();
    EXPECT_TRUE(Shows("需要2万金币"));
    // Fourteen Latin letters pass where eight Chinese characters were refused.
    Rename("FourteenLetter");
    EXPECT_EQ(Player().nickname, "FourteenLetter");
    EXPECT_EQ(Player().Coins(), coins - 20000);
}

TEST_F(Profile, AvatarIsUnlockedChosenAndShown) {
    Player().bag.clear();
    EnterHall(game);
    OpenAvatarChoice(game);
    // A list of owned icons can arrive without a purchase and must not bring up the purchase
    // screen.
    game.Server().Send(Player(), IntArrayBody{IntArrayKind::OwnedIcons});
    game.Wait(0.1f);
    EXPECT_FALSE(game.IsOpen(StageTag::PurchaseSuccess)) << "nothing was bought";

    game.Drag({950, 420}, {250, 420}, 1);
    // The place is measured from the drawn picture, so the list has to stand still first.
    AwaitScrollingStopped(game, 0);
    const Point place = FindPictures("head05").back()->worldBounds().center() - Point(0, 160);
    game.Tap(place);
    game.Await(StageTag::AvatarDetail);
    game.Tap("购  买");
    game.Await(StageTag::PurchaseSuccess);
    game.Await([this] { return game.Stack().front() == StageTag::AvatarChoice; });

    // The same tap that opened the purchase while the avatar was locked now chooses it.
    game.Tap(place);
    game.Await([this] { return Player().HeadIcon() == 1005; });
    EXPECT_EQ(FindLabel("已选择"), nullptr) << "the list is rebuilt from its start, far from the last avatar";
    CloseDialog(game);
    const auto shownAt = [](Point point) {
        return std::ranges::any_of(FindPictures("head05"),
                                   [point](Sprite* head) { return head->worldBounds().contains(point); });
    };
    EXPECT_TRUE(shownAt({176, 460})) << "on the card";
    EXPECT_TRUE(shownAt({80, 72})) << "on the bar";
}

}  // namespace
}  // namespace drive
