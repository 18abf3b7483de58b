/*
 * Plays friends' rooms from both ends: the own client works the dialogs by taps and typing, while
 * further peers open rooms, take seats and invite by sending messages directly. Each test then
 * checks the server's tables, the messages that were sent or received, or the notices on the
 * screen. Most steps cross between client and server, so a test waits for their effect before it
 * goes on.
 */
#include "GavoUtil/Clock.h"
#include "GavoUtil/text/Md5.h"
#include "model/store/DataStore.h"
#include "screens/community/rooms/RoomDialog.h"
#include "tests/community/CommunityTest.h"
#include "tools/drive/CommunitySteps.h"
#include "tools/drive/TableSteps.h"

namespace {

using namespace drive;

class Rooms : public CommunityTest {
protected:
    /// Another player opens it while the own one is in the hall. Gives its id.
    int32_t OpenRoom(std::string_view password) {
        Peer owner = AddPeer("房主");
        owner.client->Send(CreateRoomBody{{.name = "密室", .passwordDigest = ZunMD5(password)}});
        // The new room must have reached the own client first, or the last entry below would be an
        // older room.
        Await([] { return g_pDTMng->HasRoom("密室"); });
        // The rooms are ordered by id, so the last one is the new room as long as ids grow.
        return g_pDTMng->rooms.rbegin()->first;
    }

    void ApplyFor(std::string_view room, std::string_view button) {
        OpenFriendRooms(*this);
        Tap(room);
        TapPicture(button);
    }

    void SitAlone() {
        // Set before the hall is entered, so that no house players take seats at the table that is
        // joined.
        Server().options.housePlayers = 0;
        EnterHall(*this);
        JoinTable(*this);
    }

    static size_t Ticks() { return FindPictures("img_Select").size(); }
};

TEST_F(Rooms, AWrongPasswordLeavesTheDialogOpenAndTheRightOneSeats) {
    EnterHall(*this);
    const int32_t room = OpenRoom("1234");
    ApplyFor("密室", "shenqingjiaru");
    Await(StageTag::JoinRoom);
    CZunLyrApplyJoin::create(room + 1);  // The open dialog keeps its room.
    Tap("请输入密码");
    Type("123");
    Tap("申请加入");
    Await("房间密码不正确");
    EXPECT_TRUE(IsOpen(StageTag::JoinRoom));

    // The three characters typed so far show as stars. Tapping them goes on with the same text, so
    // "4" completes "1234".
    Tap("***");
    Type("4");
    Tap("申请加入");
    AwaitTable(*this);
    // The seat is at the first room, which shows that the second create with room + 1 changed
    // nothing.
    EXPECT_TRUE(Server().tables.Find(room)->SeatOf(Me()));
}

TEST_F(Rooms, AWatcherGivesThePasswordToo) {
    EnterHall(*this);
    const int32_t room = OpenRoom("abc");
    ApplyFor("密室", "pangguan");
    Await(StageTag::WatchRoom);
    Tap("申请旁观");
    Await("房间密码不正确");
    EXPECT_EQ(Requests<RoomOpBody>().at(0).passwordDigest.View(), "");

    Tap("请输入密码");
    Type("abc");
    Tap("申请旁观");
    AwaitTable(*this);
    // The refused try was request 0, so the one with the password is request 1.
    const RoomOpBody sent = Requests<RoomOpBody>().at(1);
    EXPECT_EQ(sent.roomId, room);
    EXPECT_EQ(sent.op, RoomOp::Watch);
    EXPECT_EQ(sent.passwordDigest.View(), ZunMD5("abc"));
    EXPECT_EQ(Server().tables.Find(room)->Spectators(), std::vector{&Me()});
}

TEST_F(Rooms, AnOpenRoomIsWatchedWithoutAPasswordAndAnUnknownOneNotAtAll) {
    EnterHall(*this);
    // No room has the id 77, so the button must not send a request at all.
    CZunLyrApplySider::create(77);
    Await(StageTag::WatchRoom);
    Tap("申请旁观");
    EXPECT_TRUE(Requests<RoomOpBody>().empty());
    CloseDialog(*this);

    ApplyFor("深夜茶馆", "pangguan");
    Await(StageTag::WatchRoom);
    EXPECT_FALSE(Shows("请输入密码"));
    Tap("申请旁观");
    AwaitTable(*this);
    EXPECT_EQ(ServerTable(*this).Spectators(), std::vector{&Me()});
}

TEST_F(Rooms, EachRowOfAFriendsTablesWatchesItsOwnTable) {
    Peer busy = AddPeer("忙人");
    Me().contacts = {{busy.account.id}};
    EnterHall(*this);
    // The friend joins every room on the list, which the wait below expects to be two. The order
    // of his seats is taken as the order of the rows, so button 1 must lead to table 1.
    for (const auto& [id, room] : g_pDTMng->rooms) {
        busy.client->Send(RoomOpBody{{.roomId = id, .op = RoomOp::Join}});
    }
    Await([&] { return Server().tables.SeatedAt(busy.account).size() == 2U; });
    const int32_t second = Server().tables.SeatedAt(busy.account).at(1)->Id();

    OpenFriends(*this);
    OpenPlayerPopup(*this, 0);
    Tap("前往旁观");
    Await([] { return FindPictures("btn_watch_normal").size() == 2U; });
    Tap(FindPictures("btn_watch_normal").at(1));
    AwaitTable(*this);
    EXPECT_EQ(Server().tables.Find(second)->Spectators(), std::vector{&Me()});
}

TEST_F(Rooms, OnlyTheTickedFriendsOfThePageOnShowAreInvited) {
    Peer ticked = AddPeer("小甲");
    Peer passedOver = AddPeer("小乙");
    BefriendHousePlayers(*this, 9);
    // Added after the nine house players, these two come last among eleven friends. A page holds
    // eight, so they stand on the second page with one house player.
    Me().contacts.push_back({ticked.account.id});
    Me().contacts.push_back({passedOver.account.id});
    SitAlone();
    OpenInvitation(*this);
    EXPECT_EQ(FindPictures("bkg_point0").size(), 2U);
    Tap("邀  请");
    EXPECT_TRUE(Shows("请先选择想要邀请的好友"));
    Tap("全 选");
    EXPECT_EQ(Ticks(), 8U);

    // Dragging to the left brings up the second page, where three cells are left and the button
    // for all is no longer ticked.
    Drag({900, 330}, {250, 330});
    AwaitScrollingStopped(*this, 0);
    EXPECT_EQ(FindPictures("imgCell_Invite").size(), 3U);
    EXPECT_FALSE(ShowsPicture("btn_Select02"));
    // All three are ticked, then the second peer and the first cell are tapped again to untick
    // them, which leaves the first peer alone.
    Tap("全 选");
    Tap("小乙");
    Tap(FindPictures("imgCell_Invite").front());
    EXPECT_EQ(Ticks(), 1U);
    Tap("邀  请");
    Await("邀请已发出");
    // The eight friends ticked on the first page must not be among the invited, since that page is
    // no longer on show.
    EXPECT_EQ(Requests<InviteToTableBody>().at(0).accountIds, std::vector{ticked.account.id});
    EXPECT_EQ(ticked.client->Received<TableInvitationBody>().at(0).tableId, ServerTable(*this).Id());
    EXPECT_TRUE(passedOver.client->Received<TableInvitationBody>().empty());
}

TEST_F(Rooms, TheWaitBetweenInvitationsHoldsAcrossDialogs) {
    Peer inHall = AddPeer("路人");
    Me().contacts.clear();
    SitAlone();
    OpenInvitation(*this);
    Tap("邀  请");
    EXPECT_TRUE(Shows("当前没有在线好友，可以试下大厅邀请哦"));
    Tap("大厅邀请");
    Await([] { return FindScreen(StageTag::InviteFriends) == nullptr; });

    OpenInvitation(*this);
    Tap("大厅邀请");
    Await("您已发送过牌局邀请");
    Tap("确认");
    // The second tap brought up the notice instead of an invitation, so the count is still one.
    EXPECT_EQ(inHall.client->Received<TableInvitationBody>().size(), 1U);
    // The dialog stayed open behind the notice; once the wait is over, the same button sends
    // again.
    Wait(30);
    Tap("大厅邀请");
    Await([&] { return inHall.client->Received<TableInvitationBody>().size() == 2U; });

    // The server's clock an hour behind the last invitation holds the next one back no longer.
    server::SetValue(Server(), Me(), CZnVType::ServerTime, GetCurTM() - 3600);
    Wait(0.1f);
    OpenInvitation(*this);
    Tap("大厅邀请");
    Await([&] { return inHall.client->Received<TableInvitationBody>().size() == 3U; });
}

TEST_F(Rooms, AnInvitationRaisesTheBoxAndStandsInForThePassword) {
    EnterHall(*this);
    const int32_t room = OpenRoom("1234");
    // The host's name is shown as he typed it, in the colour of a name.
    Peer host = AddPeer("{0xFF0000}东道主");
    host.account.contacts = {{Me().id}};
    host.client->Send(InviteToTableBody{room, {Me().id}});
    // Nothing will appear that could be awaited, so a fixed time gives a wrong box the chance to
    // show.
    Wait(0.2f);
    EXPECT_FALSE(IsOpen(StageTag::MessageBox)) << "he is not at that table yet";

    // The join has to go out before the invitation, because an invitation counts only from someone
    // seated at that table.
    host.client->Send(RoomOpBody{{.roomId = room, .op = RoomOp::Join, .passwordDigest = ZunMD5("1234")}});
    host.client->Send(InviteToTableBody{room, {Me().id}});
    Await("{0xFF0000}东道主");
    // The braces ask for red, yet the label is green and keeps them in its text, so the name was
    // not read as markup.
    EXPECT_EQ(FindLabel("{0xFF0000}东道主")->color(), (Color{0, 255, 0}));
    // No password is typed here although the room has one.
    Tap("接 受");
    AwaitTable(*this);
    EXPECT_EQ(ServerTable(*this).Id(), room);
}

}  // namespace
