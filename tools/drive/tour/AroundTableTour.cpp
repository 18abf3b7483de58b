// What opens around a table: Fantasy Land, the chat, the panels, the thrown items and the history.

#include "screens/table/history/HistoryViewer.h"
#include "screens/table/panels/SpectatorList.h"
#include "screens/table/screen/TableScreen.h"
#include "stage/Screens.h"
#include "tools/drive/FantasySteps.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/LobbySteps.h"
#include "tools/drive/TableSteps.h"
#include "tools/drive/TalkSteps.h"
#include "tools/drive/Tour.h"

namespace drive {
namespace {

using enum CZnSeatId;

// Names the panel as the modal, so only its own buttons have to be within reach, not those of the
// table that it covers. If the panel is not open, the child is null and Show checks the top screen
// instead.
void ShowPanel(Tour& tour, const std::string& view, CZunLyrTable::Child panel) {
    tour.Show(view, ActiveTable().child(panel));
}

const TourStop kFantasyLand("fantasy-land", [](Tour& tour) {
    EnterHall(tour);
    // The sixteen cards hold a royal flush for the bottom, nines full of fours for the middle and
    // a pair of queens for the top. The rows take thirteen, so three are left over.
    EnterFantasyLand(tour, "As Ks Qs Js Ts 9h 9d 9c 4h 4d Qh Qd 7c 6d 3c 2h");
    tour.Tap("皇家同花顺");
    ShowPanel(tour, "deal", CZunLyrTable::kFantasyBoard);
    tour.Tap("尾 道");
    tour.Wait(32);
    PlaceFantasyCards(tour, "9h 9d 9c 4h 4d", RowId::Middle);
    ShowPanel(tour, "proposal", CZunLyrTable::kFantasyBoard);
    tour.Tap("头 道");
    tour.Drag({900, 560}, {300, 560});
    tour.Wait(0.4f);
    // Here the board is not named as the modal: once it has been dragged aside, the buttons of the
    // top screen are the ones that have to work.
    tour.Show("aside");
    tour.Tap("确 定");
    AwaitRoundOver(tour);
    tour.Tap("历史记录");
    tour.Await(StageTag::HandHistory);
    tour.Show("history");
});

const TourStop kChat("table-chat", [](Tour& tour) {
    EnterHall(tour);
    JoinTable(tour);
    // Once cards have been dealt, the side seats are taken. PlayerAt needs that, since it looks up
    // the account of whoever sits there.
    AwaitOwnTurn(tour);
    HearAtTable(tour, PlayerAt(tour, Left), "大家好，很高兴见到各位！");
    HearAtTable(tour, PlayerAt(tour, Right), "今天手气不错");
    HearAtTable(tour, Me(tour), "看我这局冲梦幻！");
    tour.Show("bubbles");
    tour.Wait(2.5f);
    for (const CZnSeatId seat : {Left, Right, Bottom}) HearAtTable(tour, PlayerAt(tour, seat), "#3#");
    tour.Wait(0.3f);
    tour.Show("expressions");

    tour.TapPicture("btn_horn");
    tour.Wait(0.4f);
    tour.Tap("喊话内容");
    tour.Type("今晚八点黄金赛，有没有一起报名的朋友？等你们来");
    ShowPanel(tour, "shout", CZunLyrTable::kWorldChat);
    tour.Tap("喊 话");
    tour.Wait(7);  // for its tip to go
    HearAtTable(tour, PlayerAt(tour, Right), "便宜卖币，私聊");
    tour.TapPicture("btn_Chat_back01");  // the chat drawer, at the pace its pictures were taken at
    tour.Wait(0.4f);
    ShowPanel(tour, "messages", CZunLyrTable::kTableChat);
    tour.TapPicture("btnAT");
    ShowPanel(tour, "mention", CZunLyrTable::kTableChat);
    tour.TapPicture("btn_Chat_Quick01");
    ShowPanel(tour, "phrases", CZunLyrTable::kTableChat);
    tour.TapPicture("btn_Chat_Expr01");
    ShowPanel(tour, "picker", CZunLyrTable::kTableChat);
});

const TourStop kItems("table-items", [](Tour& tour) {
    EnterHall(tour);
    JoinTable(tour);
    OpenPlayerPopup(tour, Right);
    ShowPanel(tour, "right", CZunLyrTable::kPlayerPopup);
    tour.Tap({568, 500});
    OpenPlayerPopup(tour, Left);
    ShowPanel(tour, "left", CZunLyrTable::kPlayerPopup);
    tour.TapPicture("ImgItem/glass");
    tour.Await(StageTag::ItemQuantity);
    tour.Show("quantity");
    tour.TapPicture("bkg_playgift_text01");
    tour.Wait(0.2f);
    tour.Show("keypad");
});

const TourStop kThrows("table-throws", [](Tour& tour) {
    EnterHall(tour);
    JoinTable(tour);
    // The place in this list, counted from 1, is the item's id, so the order must not change. The
    // seconds say how far into the throw the picture is taken.
    const std::pair<const char*, float> moments[] = {{"rose", 1.7f},   {"glass", 1.15f}, {"egg", 2.2f},
                                                     {"tank", 1.7f},   {"ghost", 1.7f},  {"ring", 1.3f},
                                                     {"missile", 3.3f}};
    int item = 0;
    for (const auto& [name, seconds] : moments) {
        ++item;
        SeeThrow(tour, item, Bottom, Left);
        SeeThrow(tour, item, Left, Right);
        SeeThrow(tour, item, Right, Bottom);
        // SeeThrow waits 0.05 seconds after each of the three throws, so the time counts from the
        // second. For the rose, 1.6 seconds are waited here, and the throws are then about 1.75,
        // 1.7 and 1.65 seconds old.
        tour.Wait(seconds - 0.1f);
        tour.Show(name);
        // The next item would otherwise share its picture with what is left of this one.
        tour.Await([] { return !ActiveTable().child(CZunLyrTable::kThrownItem); });
    }
});

const TourStop kHistory("history", [](Tour& tour) {
    EnterHall(tour);
    // Stacked before the player sits down, so that the first hand already uses it. The first cards
    // give a spade flush at the bottom under two pairs, while the second hand puts three aces
    // above a ten-high bottom and fouls.
    tour.Server().controls.StackDeck({"As Js 8s 4s 2s  Kh Kd 2d  9h 9d 3c  7h 5c 3d  Qd 6d 4h",
                                      "2c 4c 7d 8h Td  Ah Ad 3h  Ac 9c 3s  6h Kc 5d  Ks 7c 2h"});
    JoinTable(tour);
    PlayHand(tour);
    tour.Tap("牌桌详情");
    tour.Wait(0.4f);
    ShowPanel(tour, "table-information", CZunLyrTable::kTableInformation);
    tour.TapPicture("btn_BackNew");
    tour.Wait(0.3f);

    // The rest of the walk goes by the own card in the hall, so the table has to be left first.
    TapTableMenu(tour, "btnSetHall");
    tour.Await(StageTag::Hall);
    OpenOwnCard(tour);
    tour.Tap("历史牌局");
    tour.Await(StageTag::HistoryList);
    tour.Show("tables");
    tour.Tap("历史时间：");
    // The viewer is opened from the hall here, so it is looked up among the visible nodes.
    // ShowPanel would ask for an active table.
    tour.Show("round", Topmost<CZunHistory>());
    tour.TapPicture("btn_BackNew");
    tour.Tap("全部清除");
    tour.Tap("确 认");
    tour.Show("none");
});

// A named function, because both the script's opener and the stop below use it: no control leads
// to this drawer.
void OpenSpectatorDrawer() {
    g_stage->PushLayer(Describe(CZunLyrSider::create()).At(0, 100), StageTag::HandHistory);
}

const ScreenOpener kSpectatorDrawer("CZunLyrSider", OpenSpectatorDrawer);

const TourStop kSpectators("spectator-drawer", [](Tour& tour) {
    EnterHall(tour);
    OpenSpectatorDrawer();
    tour.Wait(0.4f);
    tour.TapPicture("A11_jiantou00");
    tour.Wait(0.5f);
    tour.Show("open");
});

}  // namespace
}  // namespace drive
