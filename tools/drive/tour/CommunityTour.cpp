/*
 * Walks the community screens (friends, rooms, mail, rankings, tournament results, world chat) and
 * shows a named view of each state it reaches. A TourStop pairs a name with a script that drives
 * the running Tour. Friends, mail and ranking data is put into the server's account before
 * EnterHall, so it is there when the client comes in; rooms and chat lines are written into the
 * client's own globals after it. The scripts then tap, await the screen and show it, and dialogs
 * are closed before the next one opens.
 */
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/wire/TournamentMessages.h"
#include "screens/community/chat/ExpressionPicker.h"
#include "screens/community/chat/WorldChat.h"
#include "screens/community/friends/Friends.h"
#include "screens/community/friends/FriendsPanel.h"
#include "screens/community/friends/PlayerPopup.h"
#include "screens/community/friends/Spares.h"
#include "screens/community/rooms/RoomDialog.h"
#include "screens/community/rooms/WatchList.h"
#include "screens/community/share/Share.h"
#include "tools/drive/CommunitySteps.h"
#include "tools/drive/TableSteps.h"
#include "tools/drive/Tour.h"
#include "tools/server/World.h"

namespace drive {
namespace {

const ScreenOpener kWorldChat("CZunLyrChat", CZunLyrChat::create);

const TourStop kFriends("community-friends", [](Tour& tour) {
    server::Account& me = Me(tour);
    // at(6) is the seventh house player and throws if there are fewer. The same id goes into
    // contacts and offlineChat, so the waiting message belongs to someone in the player's list.
    const int32_t stranger = server::HousePlayers(tour.Server()).at(6)->id;
    me.contacts.push_back({stranger, true});
    me.offlineChat.push_back({stranger, "低价卖币，先转账后发货，量大从优，欢迎随时联系"});
    EnterHall(tour);
    OpenFriends(tour);
    tour.Show("list");

    tour.Tap(PointOfPlayerRow(0));
    Say(tour, "好啊，今晚八点见！");
    tour.Show("chat");
    tour.TapPicture("btn_friendface01");
    tour.Wait(0.2f);
    tour.Show("expressions", Topmost<CZunLyrExpression>());
    tour.TapPicture("imgExpression03");
    tour.Wait(0.3f);
    tour.Show("expression-sent");
    tour.Tap(PointOfPlayerRow(4));
    tour.Tap({720, 100});
    tour.Type("不用了，谢谢，我从来不在游戏外面和别人交易");
    tour.Show("stranger");

    OpenPlayerPopup(tour, 0);
    tour.Show("popup", Topmost<CZunLyrOperationFrame>());
    tour.Tap("前往旁观");
    tour.AwaitPicture("btn_watch_normal");
    tour.Show("watch-list", Topmost<CZunLyrWatchList>());
    tour.Tap({900, 300});
    SearchPlayers(tour, "老");
    tour.Show("search");
});

const TourStop kProfileSummary("community-profile-summary", [](Tour& tour) {
    EnterHall(tour);
    OpenFriends(tour);
    OpenPlayerPopup(tour, 0);
    tour.Tap("发送消息");
    // Taken only once the message button has been tapped, because FindPanel's result is used at
    // once: the friends screen must be open here. The chat is closed first, and the summary then
    // goes into the same panel, built from the player g_ViewDT points to.
    CZunLyrVisitFri* panel = CZunLyrAddFriend::FindPanel();
    panel->CloseChat();
    panel->Add(MakeProfileSummary(*g_ViewDT)).At(468, 55).Z(3);
    tour.Show("area");
});

const TourStop kRooms("community-rooms", [](Tour& tour) {
    BefriendHousePlayers(tour, 11);
    tour.Server().options.housePlayers = 0;
    EnterHall(tour);
    // Written straight into the client's store, with no server message, and only after EnterHall.
    // The key and roomId agree, and the dialogs below are given the same numbers: 7, which has a
    // password, for joining, and 8, which has none, for watching.
    g_pDTMng->rooms[7] = {.roomId = 7, .hasPassword = true, .name = "周末牌局"};
    g_pDTMng->rooms[8] = {.roomId = 8, .name = "深夜茶馆"};
    CZunLyrApplyJoin::create(7);
    tour.Await(StageTag::JoinRoom);
    tour.Show("join");
    CloseDialog(tour);
    CZunLyrApplySider::create(8);
    tour.Await(StageTag::WatchRoom);
    tour.Show("watch");
    CloseDialog(tour);

    JoinTable(tour);
    OpenInvitation(tour);
    tour.Tap("林小满");
    tour.Show("invitation");
});

const TourStop kMail("community-mail", [](Tour& tour) {
    server::DeliverMail(tour.Server(), Me(tour),
                        {.title = "Gavo大奖赛奖励",
                         .body = "恭喜您获得<font color='#FFD21D'>第一名</font>，奖品请查收。",
                         .coins = 1'250'000,
                         .items = {{7, 1}, {21, 10}}});
    EnterHall(tour);
    OpenMail(tour);
    tour.Show("list");
    tour.Tap("Gavo大奖赛奖励");
    tour.Show("attachments");
    tour.Tap("提取附件");
    // The rewards get six seconds before the next tap. The second mail opened below is not
    // delivered by this stop, and its attachments are left alone so that the view shows them
    // untaken.
    tour.Wait(6);
    tour.Tap("附 件");
    tour.Tap("新手见面礼");
    tour.Show("untaken");
});

const TourStop kRanks("community-ranks", [](Tour& tour) {
    server::Account& me = Me(tour);
    me.values[CZnVType::Level] = 88;
    // Borrows the hand of the first house player, so there must be at least one. The score beside
    // it is set by hand and is not worked out from those cards.
    me.bestHand = server::HousePlayers(tour.Server()).front()->bestHand;
    me.values[CZnVType::BestHandScore] = 99;
    EnterHall(tour);
    OpenRanks(tour);
    // The first element spells out std::pair so that the list's type can be deduced; the bare
    // braces after it then convert. Both halves are const char*, which is why the share name below
    // starts from a std::string: "hand" gives the views "hand" and "share-hand".
    for (const auto& [tab, view] : {std::pair{"财富榜", "wealth"}, {"等级榜", "level"}, {"手牌榜", "hand"}}) {
        ShowRanking(tour, tab);
        tour.Show(view);
        tour.Tap("分 享");
        tour.Show(std::string("share-") + view);
        CloseDialog(tour);
    }
    tour.Tap({827, 210});
    tour.AwaitPicture("txt_player_best");
    tour.Show("other-hand");
});

const TourStop kResults("community-results", [](Tour& tour) {
    EnterHall(tour);
    // One result for each form of the dialog: an item with coins, coins alone, and neither. Fields
    // left out keep their defaults, so place 128 comes with no winnings.
    const std::pair<const char*, CZnChmpEnd> results[] = {
        {"prize", {.coinsWon = 120'000, .place = 1, .itemIds = {7}, .itemCounts = {1}}},
        {"coins", {.coinsWon = 500, .place = 3}},
        {"nothing", {.place = 128}}};
    for (const auto& [view, result] : results) {
        tour.Server().Send(Me(tour), ChampOverBody{result});
        tour.Await(StageTag::Share);
        tour.Show(view);
        // Closed on each round, or the next Await would be met by the dialog still open from the
        // round before.
        CloseDialog(tour);
    }
});

const TourStop kWorldChatPanel("community-world-chat", [](Tour& tour) {
    EnterHall(tour);
    // The second line carries the player's own id and the first leaves senderId at its default, so
    // the panel shows one message from somebody else and one of the player's own.
    g_ChatLst = {{.nickname = "顺子哥", .text = "有人来一局吗？"},
                 {.senderId = GetMasterID(), .nickname = kNickname, .text = "马上到"}};
    ScreenOpener::Open("CZunLyrChat");
    tour.Await(StageTag::WorldChat);
    tour.Show("panel");
});

}  // namespace
}  // namespace drive
