/*
 * Sends the client each kind of server notification and checks what follows: a tip, a box or
 * nothing, and then the action of its handler. The cases are rows of kCases; each brings the
 * player to a place, has the server notify him, compares the prompt and runs an optional last
 * check. RowOf links a case's name to the client's row through the ids in the server's data. The
 * tests after the table cover what single cases cannot: two frames in one read, handlers without a
 * case, and several notifications in one frame.
 */
#include <gmock/gmock.h>

#include <set>

#include "config/Lookups.h"
#include "config/TableMng.h"
#include "model/flow/Machine.h"
#include "model/flow/Notifications.h"
#include "model/player/Player.h"
#include "net/Connection.h"
#include "screens/shop/rewards/LoginCalendar.h"
#include "stage/prompts/MessageBox.h"
#include "stage/prompts/Wait.h"
#include "tools/drive/BareStage.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/TableSteps.h"
#include "tools/drive/TournamentSteps.h"

namespace drive {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using Step = void (*)(Driver&);

constexpr int kChampId = 777;

// Where the player is when the notification comes.

void OnRoleScreen(Driver& game) {
    ReachLogin(game);
    TapLoginButton(game);
    game.Await(StageTag::Role);
}

void AtTable(Driver& game) {
    EnterHall(game);
    SitAtTournamentTable(game);
}

void WithWayBackToTable(Driver& game) {
    EnterHall(game);
    // Shows the button without any table behind it, which is enough to see whether the handler
    // hides it.
    g_stage->ShowBackTableBTN(true);
}

void WithCalendar(Driver& game) {
    EnterHall(game);
    CZunLyrContinueLogin::create();
    game.Await(StageTag::LoginCalendar);
}

void WithTournament(Driver& game) {
    EnterHall(game);
    // The access creates the entry, so the title is all that is known of this tournament.
    g_TableMng->champs[kChampId].title = "晚场";
}

/// The list has not yet drawn the sign-up, so its mark tells whether the list was refreshed.
void JustSignedUp(Driver& game) {
    EnterHall(game);
    OpenTournaments(game, "Coins");
    game.Wait(1);
    // Written straight into the player's data after the list was drawn. The mark can appear only
    // if something draws the list again.
    g_pSelf->signUps = {{kMasterChamp, SignUpState::SignedUp}};
}

// What must follow.

template <StageTag Screen>
void Opens(Driver& game) {
    // The limit is short because the notification itself must open the screen, without any tap.
    game.Await(Screen, 3);
}

void Disconnected(Driver&) {
    EXPECT_FALSE(g_GmNet2->IsConnected());
}

void BackAtLogin(Driver& game) {
    Disconnected(game);
    ReachLogin(game);
}

// The link must be gone while the box is still open; confirming it only leads back to the login.
void ThrownOut(Driver& game) {
    Disconnected(game);
    game.Tap("确定");
    ReachLogin(game);
}

void AsksForHisTables(Driver& game) {
    // Exactly one request is allowed, so asking twice would fail.
    EXPECT_THAT(game.Server().controls.Received<TakeSeatBody>(),
                ElementsAre(Field(&TakeSeatBody::kind, JoinKind::BackToTable)));
}

void AcceptingWatchesTable77(Driver& game) {
    game.Tap("接 受");
    // The 77 is the value of the case: it arrives with the invitation and must go back unchanged
    // as the table to watch.
    EXPECT_THAT(game.Server().controls.Received<PlayOpBody>(), ElementsAre(Field(&PlayOpBody::value, 77)));
}

void NoWayBackToTable(Driver&) {
    EXPECT_FALSE(ShowsAnimation("jixupaiju"));
}

void LevelUpPlays(Driver&) {
    EXPECT_TRUE(ShowsAnimation("shengji"));
}

void CalendarCloses(Driver& game) {
    EXPECT_FALSE(game.IsOpen(StageTag::LoginCalendar));
}

// True where the handler must refresh the list, false where it must leave the list as drawn.
template <bool Marked>
void SignUpMark(Driver&) {
    EXPECT_EQ(ShowsPicture("imgHaveSigned"), Marked);
}

// The box is checked by the case itself; this tip must be on the screen beside it.
void TipAsWell(Driver&) {
    EXPECT_THAT(Texts(), Contains("游戏币不足"));
}

// The kind decides two checks: a box must be open only for kBox, and the words must show for
// everything but kNothing.
enum Prompt { kNothing, kTip, kBox };

struct Case {
    const char* row;  ///< Its name in NftTip.csv.
    Prompt prompt;
    // With kNothing the words are those that must not appear.
    const char* words = "";  ///< Of the prompt, unless they are the row's.
    int64_t value = 0;
    // By default the player is in the hall, and a null after means that the prompt is all there is
    // to check.
    Step before = EnterHall;
    Step after = nullptr;
};

// GoogleTest finds this by the argument's type and names a failing case by its row instead of
// printing its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.row;
}

// A row stands here more than once where value or place changes the outcome: ChampNoMoney opens a
// box for 5 but only a tip for 6, and ChampCancelled is silent for a tournament the client does
// not know. Amounts are cut off, not rounded: 12399 is shown as 1.23万, and 50000 as 5万. The
// nickname contains a colour code and a %s, to show that neither is interpreted.
const Case kCases[] = {
    {"ServerOK", kNothing, "", 0, OnRoleScreen, Opens<StageTag::Hall>},
    {"RoleNone", kNothing, "", 0, EnterHall, Opens<StageTag::Role>},
    {"VersionError", kBox},
    {"AccountLocked", kBox, "", 0, EnterHall, ThrownOut},
    {"LoggedInElsewhere", kBox, "", 0, EnterHall, ThrownOut},
    {"ResumeFailed", kBox, "网络异常请重新登陆", 0, EnterHall, ThrownOut},
    {"Shutdown", kTip, "", 0, EnterHall, Disconnected},
    {"Shutdown", kTip, "", 0, OnRoleScreen, BackAtLogin},
    {"AccountJoined", kNothing},
    {"Resumed", kNothing},
    {"SendEnd", kNothing},
    {"AccountExists", kBox},
    {"WrongPassword", kBox},
    {"BindNameTaken", kBox},
    {"AccountInvalid", kBox},
    {"AlreadyBound", kBox},
    {"ServerFull", kBox},
    {"NicknameTaken", kBox},

    {"TableFull", kBox},
    {"ChangeFailed", kBox},
    {"HasTable", kNothing, "", 0, EnterHall, AsksForHisTables},
    {"NoTable", kNothing, "", 0, WithWayBackToTable, NoWayBackToTable},
    {"PlacementError", kBox, "牌桌0布牌错误3", 3},
    {"InviteToWatch", kBox, "牌桌已满 是否旁观？", 77, EnterHall, AcceptingWatchesTable77},
    {"InviteRefused", kTip},
    {"BackToHall", kNothing, "", 0, AtTable, Opens<StageTag::Hall>},
    {"LevelUp", kNothing, "", 2, AtTable, LevelUpPlays},
    {"BeansReturned", kTip, "获得1.23万梦幻豆", 12399, AtTable},

    {"ChampSigned", kTip, "", kMasterChamp, JustSignedUp, SignUpMark<true>},
    {"ChampWithdrawn", kTip, "", kMasterChamp, JustSignedUp, SignUpMark<true>},
    {"ChampFull", kTip, "", kMasterChamp, JustSignedUp, SignUpMark<false>},
    {"ChampNoMoney", kBox, "是否充值", 5},
    {"ChampNoMoney", kTip, "", 6},
    {"ChampCancelled", kBox, "晚场因人数不足", kChampId, WithTournament},
    {"ChampCancelled", kNothing, "因人数不足", kChampId},

    {"NoCoins", kBox, "是否充值", 0, EnterHall, TipAsWell},
    {"BrokeSupply", kBox, "系统赠送您20000游戏币", 20000},
    {"BrokeSupplyUsedUp", kTip},
    {"TaskReward", kTip, "获得1.23万游戏币", 12399},
    {"TaskReward", kNothing, "任务完成", -1},
    {"SignInDone", kNothing, "", 0, WithCalendar, CalendarCloses},
    {"SignInTaken", kTip},
    {"CoinsFromItem", kTip, "获得5万游戏币", 50000},
    {"FriendAdded", kTip, "已添加{0xFF0000}阿%s花为好友"},
    {"FriendRemoved", kTip, "已将{0xFF0000}阿%s花从好友中删除"},
    {"FriendBlacklisted", kTip, "已将{0xFF0000}阿%s花加入黑名单"},
    {"AddedByFriend", kTip, "{0xFF0000}阿%s花把您加为了好友"},
    {"FriendOnline", kTip, "您的好友{0xFF0000}阿%s花上线了"},
    {"AlreadyFriend", kTip},
};

const CNtfInI& RowOf(Driver& game, const Case& c) {
    // The server's data turns the name into the pair of ids, which then finds the client's row.
    // The result is dereferenced unchecked, so a case must name a row the client has.
    const CNtfArg ids = game.Server().data.Notification(c.row);
    return *GetNtfInI(ids.id, ids.subId);
}

class Notified : public testing::TestWithParam<Case> {};

TEST_P(Notified, TheHandlerDoesItsAction) {
    const Case& c = GetParam();
    Driver game;
    // Must come first, since it logs the player in and the text below may need his table.
    c.before(game);
    const std::string words = *c.words ? c.words : RowOf(game, c).text;
    // The text is a table's id or a nickname, which is shown as it stands.
    const std::string text = c.before == AtTable ? std::to_string(ServerTable(game).Id()) : "{0xFF0000}阿%s花";

    // Every case starts with a wait on the screen, which the notification has to end whatever else
    // it does.
    NtfBeginWait("等待");
    game.Server().Notify(Me(game), c.row, c.value, text);
    game.Wait(0.5f);
    EXPECT_FALSE(g_WaitHUD);
    EXPECT_EQ(Topmost<CZunMessageBox>() != nullptr, c.prompt == kBox);
    EXPECT_EQ(Shows(words), c.prompt != kNothing) << testing::PrintToString(Texts());
    // Runs last because it may confirm the box or leave the screen, after which the prompt could
    // no longer be checked.
    if (c.after) c.after(game);
}

// The index keeps the names unique for rows that stand in the table twice.
INSTANTIATE_TEST_SUITE_P(Rows, Notified, testing::ValuesIn(kCases),
                         [](const auto& c) { return c.param.row + std::to_string(c.index); });

// The login's acceptance asks for the hall, and the shutdown behind it, in the same read, for the login again.
TEST(Notification, AShutdownThatFollowsTheAcceptanceKeepsThePlayerAtTheLogin) {
    Driver game;
    Me(game);
    const std::string shutdown = EncodeFrame(NotificationBody{game.Server().data.Notification("Shutdown")});
    // Adds the shutdown to the first notification frame only: exchange returns false once and true
    // from then on. Sent as one piece, both frames reach the client together.
    game.Server().controls.damageNewLinks = [shutdown, sent = false](MessageId id, std::string& frame) mutable {
        if (id == NotificationBody::kId && !std::exchange(sent, true)) frame += shutdown;
    };
    ReachLogin(game);
    TapLoginButton(game);
    game.Await(RowOf(game, {"Shutdown", kTip}).text);
    // Gives the hall time to open wrongly before the stack is checked.
    game.Wait(2);
    EXPECT_FALSE(g_in_gm);
    EXPECT_EQ(game.Stack(), std::vector{StageTag::Login});
    EXPECT_FALSE(g_GmNet2->IsConnected());

    // The hook is removed so that the next login gets an undisturbed acceptance and must succeed.
    game.Server().controls.damageNewLinks = {};
    TapLoginButton(game);
    game.Await(StageTag::Hall);
    EXPECT_TRUE(g_GmNet2->IsConnected());
}

TEST(Notification, EveryHandlerThatTheTableNamesHasACase) {
    Driver game;
    ReachLogin(game);
    std::set<std::string> handlers;
    for (const auto& [ids, row] : g_TableMng->notices) handlers.insert(row.callback);
    // Several rows may share a handler, so one case covers them all. What is left must be the
    // empty name of the rows without a handler; a new handler in the table fails here until it
    // gets a case.
    for (const Case& c : kCases) handlers.erase(RowOf(game, c).callback);
    EXPECT_THAT(handlers, ElementsAre(""));
}

TEST(Notification, AFramesNotificationsApplyInOrderOnceAndFallBackOnTheRowsText) {
    constexpr int kId = 9000;
    Driver game;
    ClearStage();
    std::vector<int64_t> heard;
    // The handler captures a local vector, so it must not be called after this test. Its result No
    // suppresses the tip.
    NtfRegNetMsgEvn("Note", [&heard](const CNtfInI&, const CNtfArgLcl& notice) {
        heard.push_back(notice.value);
        return ThenTip::No;
    });
    g_TableMng->notices[{kId, 0}] = {"silent", "Note"};
    g_TableMng->notices[{kId, 1}] = {"一句话", ""};
    g_TableMng->notices[{kId, 2}] = {"100%s", "NotRegistered"};
    NtfBeginWait("等待");
    game.Wait(0.1f);
    // Time alone must not end the wait; the notifications below have to do it.
    EXPECT_TRUE(g_WaitHUD) << "a frame without notifications ends no wait";

    // In order: a value too large for 32 bits, an id without a row, a row with only a text, a row
    // whose handler is not registered, and the first row again. The handler therefore hears two
    // values, and two texts appear, the second with its %s untouched.
    for (const CNtfArg& arg : {CNtfArg{int64_t{1} << 40, kId}, {0, kId + 1}, {0, kId, 1}, {0, kId, 2}, {-2, kId}}) {
        NtfAddArg(arg);
    }
    game.Wait(0.1f);
    EXPECT_THAT(heard, ElementsAre(int64_t{1} << 40, -2));
    EXPECT_THAT(Texts(), ElementsAre("一句话", "100%s"));

    // The sub-id fills in the table and the value the error number, giving 77 and 3.
    NtfAddArg(CNtfArg{3, 141, 77});
    game.Await("牌桌77布牌错误3");
}

}  // namespace
}  // namespace drive
