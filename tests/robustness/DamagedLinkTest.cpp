// The game against a network that damages the server's frames: whatever screen is open, the player learns that the
// link is gone and finds the way back.

#include <gmock/gmock.h>

#include "GavoCtrl/input/Editor.h"
#include "model/flow/Machine.h"
#include "platform/account/GameAccount.h"
#include "protocol/wire/AccountMessages.h"
#include "tests/net/core/Bytes.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/TableSteps.h"
#include "tools/server/Player.h"

namespace drive {
namespace {

/// A header whose length no frame can have: the stream cannot be followed past it.
const std::string kImpossibleHeader = "$-$" + Ints({1000, 0x7FFF'FFFF, 0, 0});
/// A header that announces a body which never comes: what follows seems a part of it.
const std::string kLongHeader = "$-$" + Ints({1028, 260'000, 0, 0});

server::Account& Player(Driver& game) {
    return *game.Server().accounts.FindByLogin(CZunGmAcc::GenRealAcc(game.Launch().account));
}

void AwaitBackAtLogin(Driver& game) {
    game.Tap("确定");
    game.Await([&game] { return !g_in_gm && game.Stack() == std::vector{StageTag::Login}; });
}

/// A new role's answer is damaged: the first notice of the link after it, "ServerOK", comes with a broken header.
void CreateRoleOverADamagedLink(Driver& game) {
    ReachLogin(game);
    TapLoginButton(game);
    game.Await(StageTag::Role);
    game.Server().LinkOf(Player(game))->damage = [sent = false](MessageId id, std::string& frame) mutable {
        if (id == NotificationBody::kId && !std::exchange(sent, true)) frame += kImpossibleHeader;
    };
    game.Tap(Topmost<CZunEditor>());
    game.Type("新来的");
    game.Tap("创            建");
}

/// The hall opens for a player whose reward is due, and the header comes while it enters.
void EnterHallOverADamagedLink(Driver& game) {
    server::SetFlag(game.Server(), Me(game), CAcf::DailyRewardTaken, false);
    ReachLogin(game);
    TapLoginButton(game);
    game.Await([&game] { return game.IsOpen(StageTag::Hall); });
    game.Server().LinkOf(Me(game))->SendBytes(kImpossibleHeader);
}

struct Due {
    const char* name;
    void (*reach)(Driver&);
    StageTag screen;
};

class ScreenDue : public testing::TestWithParam<Due> {};

TEST_P(ScreenDue, OpensUnderTheNetworkErrorBoxWhichLeadsBackToTheLogin) {
    Driver game;
    GetParam().reach(game);
    game.Await("网络异常请重新登陆");
    game.Wait(3);
    EXPECT_TRUE(game.IsOpen(GetParam().screen)) << "the screen was due";
    EXPECT_EQ(game.Stack().front(), StageTag::MessageBox);

    // The back key asks its question in the box's place, and staying brings the box back.
    game.Back();
    game.Tap("取消");
    game.Await("网络异常请重新登陆");
    EXPECT_EQ(game.Stack().front(), StageTag::MessageBox);
    AwaitBackAtLogin(game);
}

INSTANTIATE_TEST_SUITE_P(DamagedLink, ScreenDue,
                         testing::Values(Due{"Welcome", CreateRoleOverADamagedLink, StageTag::TutorialWelcome},
                                         Due{"Calendar", EnterHallOverADamagedLink, StageTag::LoginCalendar}),
                         [](const auto& due) { return due.param.name; });

TEST(DamagedLink, ABodyThatNeverComesEndsTheLoginWithTheErrorBox) {
    Driver game;
    Me(game);
    game.Server().controls.damageNewLinks = [](MessageId id, std::string& frame) {
        if (id == PlayerValuesBody::kId) frame.insert(0, kLongHeader);
    };
    ReachLogin(game);
    TapLoginButton(game);
    game.Await("网络异常请重新登陆", 20);
    EXPECT_FALSE(g_in_gm);
    EXPECT_EQ(game.Stack().front(), StageTag::MessageBox);
    game.Server().controls.damageNewLinks = {};
    AwaitBackAtLogin(game);
    TapLoginButton(game);
    game.Await(StageTag::Hall);
}

void DamageAtOnce(Driver& game) {
    game.Server().LinkOf(Me(game))->SendBytes(kLongHeader);
}

/// The header follows the notice that begins the main state, in the same read, before the hall has asked for anything.
void EnterHallOverAStalledLink(Driver& game) {
    Me(game);
    game.Server().controls.damageNewLinks = [sent = false](MessageId id, std::string& frame) mutable {
        if (id == NotificationBody::kId && !std::exchange(sent, true)) frame += kLongHeader;
    };
    ReachLogin(game);
    TapLoginButton(game);
    game.Await([] { return g_in_gm; });
    game.Server().controls.damageNewLinks = {};
}

void EnterHallAndDamage(Driver& game) {
    EnterHall(game);
    DamageAtOnce(game);
}

void ReachOwnTurnAndDamage(Driver& game) {
    EnterHall(game);
    JoinTable(game);
    AwaitOwnTurn(game);
    DamageAtOnce(game);
}

struct State {
    const char* name;
    void (*reachAndDamage)(Driver&);
    StageTag screen;
};

class BodyNeverComes : public testing::TestWithParam<State> {};

TEST_P(BodyNeverComes, EndsTheLinkWhenTheHeartbeatsAnswerIsDueAndTheGameGoesOn) {
    Driver game;
    const auto resumed = [&game] { return game.Server().controls.Received<ResumeBody>().size(); };
    GetParam().reachAndDamage(game);
    ASSERT_EQ(resumed(), 0u);

    // A header that comes just after the accept is found out last: the first heartbeat goes 8 s after the accept,
    // and its answer is due 3 s later.
    game.Await([&] { return resumed() == 1; }, 12);
    game.Await([] { return !Shows("正在返回游戏 ..."); });
    EXPECT_TRUE(g_in_gm);
    EXPECT_TRUE(game.IsOpen(GetParam().screen));
    EXPECT_FALSE(game.IsOpen(StageTag::MessageBox));
}

INSTANTIATE_TEST_SUITE_P(DamagedLink, BodyNeverComes,
                         testing::Values(State{"MainStateBegins", EnterHallOverAStalledLink, StageTag::Hall},
                                         State{"Hall", EnterHallAndDamage, StageTag::Hall},
                                         State{"Table", ReachOwnTurnAndDamage, StageTag::Tables}),
                         [](const auto& state) { return state.param.name; });

}  // namespace
}  // namespace drive
