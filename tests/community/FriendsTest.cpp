/*
 * Drives the friends screen by taps and typed text against a running server, with further players
 * connected beside the one under test. The accounts are mostly prepared before EnterHall; after
 * that the tests compare what is drawn, what the client's store g_pDTMng holds and which requests
 * reached the server. Lines and answers arrive with a delay, so such changes are awaited before
 * they are checked. The position checks rely on a fixed layout, with the player's own lines right
 * of x = 750 and the partner's left of it.
 */
#include "model/store/DataStore.h"
#include "screens/community/chat/ExpressionPicker.h"
#include "screens/community/friends/Spares.h"
#include "stage/Stage.h"
#include "tests/community/CommunityTest.h"
#include "tools/drive/TableSteps.h"

namespace {

using namespace drive;

class Friends : public CommunityTest {
protected:
    /// Two peers who are the only friends, in rows 0 and 1.
    std::pair<Peer, Peer> OpenWithTwoFriends() {
        // Braces fix the order from left to right, so 小甲 is logged in first.
        std::pair<Peer, Peer> peers{AddPeer("小甲"), AddPeer("小乙")};
        // Both sides list each other, so neither peer counts as a stranger, and no old line starts
        // out unread.
        Me().contacts = {{peers.first.account.id}, {peers.second.account.id}};
        Me().offlineChat.clear();
        peers.first.account.contacts = peers.second.account.contacts = {{Me().id}};
        EnterHall(*this);
        OpenFriends(*this);
        return peers;
    }

    void Write(Peer& peer, std::string_view text) {
        peer.client->Send(FriendChatBody{{Me().id, {.text = text}}});
        Wait(0.2f);  // through the server; the line may be held back there
    }

    /// Until the expression picker has opened and takes touches.
    void AwaitPicker() {
        Await([] {
            const auto* picker = Topmost<CZunLyrExpression>();
            return picker && !picker->IsBlocked();
        });
    }

    /// Those on the list's rows; the bar's badges use the same picture.
    static size_t UnreadDots() {
        return std::ranges::count_if(FindPictures("Number02"),
                                     [](auto* dot) { return dot->worldBounds().left() < 140; });
    }
};

TEST_F(Friends, OfflineLinesAreShownInOrderAndBecomeRead) {
    const int32_t writer = Me().contacts.front().id;
    Me().offlineChat = {{writer, "第一句"}, {writer, "第二句"}};
    // The mailbox is emptied so that mail has no part in the badge picture checked here and at the
    // end.
    Me().mails.clear();
    EnterHall(*this);
    EXPECT_TRUE(ShowsPicture("Number02"));
    OpenFriends(*this);
    // Two lines from one writer make one dot: dots count rows, not lines.
    EXPECT_EQ(UnreadDots(), 1U);

    Tap(PointOfPlayerRow(0));
    // y grows upwards, so the earlier line stands higher.
    EXPECT_GT(PlaceOf("第一句").y, PlaceOf("第二句").y);
    EXPECT_EQ(UnreadDots(), 0U);
    // Reading has to empty the server's store too, or the lines would still be waiting there.
    Await([&] { return Me().offlineChat.empty(); });

    TapPicture("btn_friendface01");
    AwaitPicker();
    TapPicture("imgExpression14");
    Await([&] { return !Requests<FriendChatBody>().empty(); });
    // A face travels as its number between two hash signs.
    EXPECT_EQ(Requests<FriendChatBody>().at(0).chat.text.View(), "#14#");
    ASSERT_EQ(FindPictures("ImgExpre").size(), 1U);
    EXPECT_GT(FindPictures("imgExpression14").at(0)->worldBounds().left(), 750);
    // A face is drawn without the bubble that words get.
    EXPECT_FALSE(ShowsPicture("img_mychat"));

    CloseDialog(*this);
    EXPECT_FALSE(ShowsPicture("Number02"));
}

TEST_F(Friends, ALostConnectionNeitherDoublesNorLosesUnreadLines) {
    Peer peer = AddPeer("小甲");
    Me().contacts = {{peer.account.id}};
    peer.account.contacts = {{Me().id}};
    // The texts are equal on purpose: telling repeats by their text would lose one of them.
    Me().offlineChat = {{peer.account.id, "在吗"}, {peer.account.id, "在吗"}};
    EnterHall(*this);
    Write(peer, "快来");
    // This line is from the friend but to another account, so it must not turn up among the unread
    // ones below.
    g_pDTMng->chat.push_back({.receiverId = Me().id + 50, .chat = {.senderId = peer.account.id, .text = "给别人的"}});

    NtfReturnToLogin();
    EnterHall(*this);
    std::vector<std::string> unread;
    for (const CZnChatFLV& line : g_pDTMng->GetUrdMsgLst()) unread.push_back(line.chat.text.Str());
    // Two offline lines and one live line make three; offline lines added a second time would make
    // more.
    EXPECT_EQ(unread, (std::vector<std::string>{"在吗", "在吗", "快来"}));
}

TEST_F(Friends, TheConversationKeepsItsPartnerWhileAnotherPlayerIsViewed) {
    auto [first, second] = OpenWithTwoFriends();
    Write(second, "乙的留言");
    Tap(PointOfPlayerRow(0));
    OpenPlayerPopup(*this, 1);
    // A touch beside the popup closes it, and the conversation with row 0 is still the open one.
    Tap({900, 300});
    EXPECT_FALSE(Shows("个人信息"));

    Say(*this, "只给甲");
    EXPECT_EQ(first.client->Received<FriendChatBody>().at(0).chat.text.View(), "只给甲");
    EXPECT_EQ(second.client->Received<FriendChatBody>().size(), 1U) << "only the echo of his own line";
    EXPECT_GT(PlaceOf("只给甲").x, 750);

    // The store holds 乙's line and the one just sent. The dustbin empties just the open
    // conversation, which leaves one.
    TapPicture("btn_dustbin");
    EXPECT_FALSE(Shows("只给甲"));
    ASSERT_EQ(g_pDTMng->chat.size(), 1U);
    EXPECT_EQ(g_pDTMng->chat.front().chat.senderId, second.account.id);
}

TEST_F(Friends, ALiveLineIsDrawnOnlyInItsOwnConversation) {
    auto [first, second] = OpenWithTwoFriends();
    Tap(PointOfPlayerRow(0));
    Write(first, "你好");
    // The risk warning goes with this line, so it may appear only once 乙's conversation is open.
    Write(second, "请转账");
    EXPECT_LT(PlaceOf("你好").x, 750);
    EXPECT_FALSE(Shows("请转账"));
    EXPECT_FALSE(ShowsPicture("imgRiskTips"));
    EXPECT_EQ(UnreadDots(), 1U);
    EXPECT_EQ(g_pDTMng->GetUrdMsgLst().size(), 1U);

    // By the popup, so that the selected row is still the other friend's.
    OpenPlayerPopup(*this, 1);
    Tap("发送消息");
    EXPECT_TRUE(Shows("请转账"));
    EXPECT_TRUE(ShowsPicture("imgRiskTips"));
    EXPECT_FALSE(Shows("你好"));
    EXPECT_EQ(UnreadDots(), 0U);
}

TEST_F(Friends, ALineThatComesWhileTheScreenShrinksAwayStaysNew) {
    Me().mails.clear();
    auto [first, second] = OpenWithTwoFriends();
    Tap(PointOfPlayerRow(0));
    Await("普通好友");
    // The button's place is read beforehand, and the line goes out right after the release, while
    // the screen is still closing. Waiting for the end of the closing first would check an
    // ordinary arrival instead.
    const engine::Point back = FindPictures("btn_BackNew").back()->worldBounds().center();
    Press(back);
    Release(back);
    first.client->Send(FriendChatBody{{Me().id, {.text = "等等我"}}});
    Await([] { return FindScreen(StageTag::Friends) == nullptr; });
    Wait(0.3f);
    ASSERT_EQ(g_pDTMng->chat.size(), 1U);
    // The writer's conversation was the selected one, yet the screen was on its way out, so the
    // line must not be marked as read.
    EXPECT_FALSE(g_pDTMng->chat.front().read);
    EXPECT_TRUE(ShowsPicture("Number02")) << "the bar's badge counts the line";

    OpenFriends(*this);
    EXPECT_EQ(UnreadDots(), 1U);
}

TEST_F(Friends, AStrangerWhoWritesIsListedAndCanBeAdded) {
    Peer stranger = AddPeer("路人");
    // Only he lists the player. There is no entry the other way round, which makes him a stranger
    // here.
    stranger.account.contacts = {{Me().id}};
    EnterHall(*this);
    OpenFriends(*this);
    Write(stranger, "交个朋友");
    // This begins with the number of a real face, so reading just the leading digits would draw
    // one.
    Write(stranger, "#3 abc#");
    Tap(PointOfPlayerRow(0));
    Await("交个朋友");
    // A number that is no expression's stands as words, in a bubble like any.
    EXPECT_TRUE(Shows("#3 abc#"));
    EXPECT_EQ(FindPictures("img_friend_chat01").size(), 2U);
    EXPECT_FALSE(ShowsPicture("imgExpression"));
    Tap("陌生人");
    Await("已添加路人为好友");
    Tap(PointOfPlayerRow(0));
    Await("普通好友");
}

// The stranger has written first, and so may be answered. A player who was merely found by a
// search may not, as AFoundPlayerIsAddedFromThePopupAndRemovedAgain shows.
TEST_F(Friends, AStrangerMayBeAnsweredInWordsAndFaces) {
    Peer stranger = AddPeer("路人");
    stranger.account.contacts = {{Me().id}};
    EnterHall(*this);
    OpenFriends(*this);
    Write(stranger, "交个朋友");
    Tap(PointOfPlayerRow(0));
    Await("交个朋友");
    Say(*this, "你好");
    TapPicture("btn_friendface01");
    Wait(0.2f);
    TapPicture("imgExpression03");
    Wait(0.3f);
    EXPECT_FALSE(Shows("只有添加好友才能发消息哦"));
    std::vector<std::string> received;
    for (const FriendChatBody& line : stranger.client->Received<FriendChatBody>()) {
        received.push_back(line.chat.text.Str());
    }
    EXPECT_EQ(received, (std::vector<std::string>{"交个朋友", "你好", "#3#"})) << "his own line comes back to him";

    // Drawn again from the store, the face still has no bubble, and the words have theirs.
    Tap(PointOfPlayerRow(0));
    Await("你好");
    EXPECT_EQ(FindPictures("img_mychat01").size(), 1U);
    EXPECT_EQ(FindPictures("imgExpression03").size(), 1U);
}

TEST_F(Friends, EmptyAndBlockedTextsAreNotSent) {
    EnterHall(*this);
    OpenFriends(*this);
    Tap(PointOfPlayerRow(0));
    Tap("发送");
    EXPECT_TRUE(Shows("无法发送空消息"));
    // The word filter stops the line, and the text stays on the screen instead of being lost.
    Say(*this, "你这傻瓜");
    EXPECT_TRUE(Shows("含有不合法字符"));
    EXPECT_TRUE(Shows("你这傻瓜"));
    EXPECT_TRUE(Requests<FriendChatBody>().empty());
}

TEST_F(Friends, ATouchBesideThePickerOnlyClosesIt) {
    EnterHall(*this);
    OpenFriends(*this);
    Tap(PointOfPlayerRow(0));
    TapPicture("btn_friendface01");
    AwaitPicker();
    // Before a choice is made the picker answers with number 0.
    EXPECT_EQ(Topmost<CZunLyrExpression>()->GetExpressionW(), "#0#");
    Tap(PointOfPlayerRow(1));
    Await([] { return !Topmost<CZunLyrExpression>(); });
    // The one request comes from row 0. A second would mean that the touch had passed through the
    // picker to row 1.
    EXPECT_EQ(Requests<ViewPlayerBody>().size(), 1U);
}

TEST_F(Friends, AFoundPlayerIsAddedFromThePopupAndRemovedAgain) {
    EnterHall(*this);
    OpenFriends(*this);
    Tap(PointOfPlayerRow(0));
    Await("普通好友");
    SearchPlayers(*this, "老船长");
    Tap(PointOfPlayerRow(0));
    // The player is selected but is no friend yet and has sent nothing, so sending is refused.
    Tap("发送");
    EXPECT_TRUE(Shows("只有添加好友才能发消息哦"));
    EXPECT_FALSE(Shows("普通好友"));

    OpenPlayerPopup(*this, 0);
    Tap("添加好友");
    Await("已添加老船长为好友");
    EXPECT_FALSE(IsOpen(StageTag::SearchResults));
    // A new friend goes to the front of the list, and removing him brings the former first one
    // back there.
    EXPECT_EQ(g_pDTMng->friends.front().nickname, "老船长");

    OpenPlayerPopup(*this, 0);
    Tap("删除好友");
    Await("已将老船长从好友中删除");
    EXPECT_EQ(g_pDTMng->friends.front().nickname, "江南老周");
}

TEST_F(Friends, ASearchReadsALeadingNumberAsAnIdAndLocksTheButton) {
    const int32_t id = Me().contacts.at(1).id;
    EnterHall(*this);
    OpenFriends(*this);
    // With an id of 123 the text is 123x, which is searched as 123.
    SearchPlayers(*this, std::to_string(id) + "x");
    // This press falls into the lock that the search has started, so the count stays at one. After
    // five seconds the button works again.
    TapPicture("imgSearch");
    ASSERT_EQ(Requests<SearchPlayersBody>().size(), 1U);
    EXPECT_EQ(Requests<SearchPlayersBody>()[0].accountId, id);
    Wait(5);
    TapPicture("imgSearch");
    EXPECT_EQ(Requests<SearchPlayersBody>().size(), 2U);

    Tap({1007, 561});
    EXPECT_EQ(Stack().front(), StageTag::Friends) << "the back button closes the results first";
}

TEST_F(Friends, AnEmptySearchIsRefusedAndLocksTheButtonAsWell) {
    EnterHall(*this);
    OpenFriends(*this);
    TapPicture("imgSearch");
    EXPECT_TRUE(Shows("输入错误"));
    Tap({250, 490});
    Type("老船长");
    // The refused empty search has started the lock, so even a proper text is not sent yet; 4.5
    // seconds later it is.
    TapPicture("imgSearch");
    EXPECT_TRUE(Requests<SearchPlayersBody>().empty());
    Wait(4.5f);
    TapPicture("imgSearch");
    Await(StageTag::SearchResults);
    ASSERT_EQ(Requests<SearchPlayersBody>().size(), 1U);
    // A text without a leading number leaves the id at 0.
    EXPECT_EQ(Requests<SearchPlayersBody>()[0].accountId, 0);
}

TEST_F(Friends, ThePopupOpensTheCardOfTheHeldProfile) {
    EnterHall(*this);
    OpenFriends(*this);
    OpenPlayerPopup(*this, 1);
    Tap("个人信息");
    Await(StageTag::PlayerCard);
    // Opening the popup fetched the profile, and the card uses that one instead of asking again.
    EXPECT_EQ(Requests<ViewPlayerBody>().size(), 1U);
    CloseDialog(*this);
    // Closing the card leaves no popup underneath, so it has to be opened anew for the gift.
    EXPECT_FALSE(Shows("赠送礼物"));

    OpenPlayerPopup(*this, 1);
    Tap("赠送礼物");
    Await(StageTag::FriendGift);
}

TEST_F(Friends, AFriendsTableIsListedAndWatched) {
    const server::Account& player = *Server().accounts.Find(Me().contacts.front().id);
    const std::vector<server::Table*> tables = Server().tables.SeatedAt(player);
    // The test leans on the first contact sitting at a table; otherwise there would be nothing to
    // watch.
    ASSERT_FALSE(tables.empty());
    EnterHall(*this);
    OpenFriends(*this);
    OpenPlayerPopup(*this, 0);
    Tap("前往旁观");
    Await("底注:" + std::to_string(tables.front()->Setup().ante));
    // There is one watch button for each table at which he sits.
    EXPECT_EQ(FindPictures("btn_watch_normal").size(), tables.size());

    Tap(FindPictures("btn_watch_normal").front());
    AwaitTable(*this);
    EXPECT_EQ(ServerTable(*this).Spectators(), std::vector{&Me()});
    EXPECT_FALSE(IsOpen(StageTag::Friends)) << "it would take the profiles that the table asks for";

    TapTableMenu(*this, "btnSetF0");
    Await(StageTag::Friends);
    CloseDialog(*this);
    TapTableMenu(*this, "btnSetM0");
    Await(StageTag::Mail);
}

TEST_F(Friends, TheBlacklistIsAskedForFirst) {
    EnterHall(*this);
    const int32_t id = Me().contacts.front().id;
    // The order matters: the check at the top of the second round proves that 取消 changed nothing.
    for (const char* answer : {"取消", "确定"}) {
        EXPECT_TRUE(Me().blacklist.empty());
        AskToBlacklist({.accountId = id, .nickname = "某人"});
        Await("您确认将玩家某人");
        Await(StageTag::MessageBox);
        Tap(answer);
        // The old box must be gone, or the next round could find and answer it.
        Await([] { return FindScreen(StageTag::MessageBox) == nullptr; });
    }
    EXPECT_TRUE(Me().blacklist.contains(id));
}

TEST_F(Friends, NamesShowAsTypedWhateverMarkupTheyHold) {
    constexpr std::string_view kRed = "{0xFF0000}红";
    Peer red = AddPeer(kRed);
    // With the name above, three kinds of markup are tried: a colour in braces, a face between
    // hash signs and a tag in angle brackets.
    Peer other = AddPeer("小#3#<font>");
    Me().contacts = {{red.account.id}, {other.account.id}};
    red.account.contacts = other.account.contacts = {{Me().id}};
    Me().nickname = "{0x00FF00}我";
    EnterHall(*this);
    Await("{0x00FF00}我");
    OpenFriends(*this);
    Await(kRed);
    EXPECT_EQ(FindLabel(kRed)->color(), color::kWhite);
    EXPECT_TRUE(Shows("小#3#<font>"));
    EXPECT_TRUE(FindPictures("imgExpression").empty());

    Tap(PointOfPlayerRow(0));
    // The name stands in the list already, and once more when the conversation opens.
    Await([&] { return std::ranges::count(Texts(), std::string(kRed)) == 2; });

    // A shout shows its whole line in the shout's colour.
    red.client->Send(WorldChatBody{{.text = "大家好"}});
    Await("【世界】 {0xFF0000}红：大家好");
    EXPECT_EQ(FindLabel("【世界】 {0xFF0000}红：大家好")->color(), (Color{255, 255, 0}));
}

TEST_F(Friends, TheServerNamesTheSenderAndHeedsPrivacy) {
    auto [first, second] = OpenWithTwoFriends();
    // The first peer claims to be the second. The server replaces the claimed id with that of the
    // account behind the connection.
    first.client->Send(FriendChatBody{{Me().id, {.senderId = second.account.id, .text = "冒名"}}});
    Await([] { return !g_pDTMng->chat.empty(); });
    EXPECT_EQ(g_pDTMng->chat.back().chat.senderId, first.account.id);

    Me().blacklist.insert(second.account.id);
    Write(second, "被拉黑");
    // The count stays at the one line from before, so the blacklisted player's line did not get
    // through.
    EXPECT_EQ(g_pDTMng->chat.size(), 1U);

    // With his connection closed, the answer has to wait among his offline lines.
    first.client->Close();
    Tap(PointOfPlayerRow(0));
    Say(*this, "留言");
    EXPECT_EQ(first.account.offlineChat.back(), (server::ChatLine{Me().id, "留言"}));
}

}  // namespace
