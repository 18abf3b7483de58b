/*
 * Follows the game from the splash to the hall, and through what can go wrong on the way: a role
 * name refused, a server that is down or answers nonsense, a server list without the usual entry,
 * a pack that cannot be copied. Each test owns a Driver, which brings its own server; a
 * FalseServer can take over that server's port once it is stopped. Failures are judged by the tip
 * shown and by whether the login button works again afterwards.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <list>
#include <sstream>

#include "GavoCtrl/input/Editor.h"
#include "GavoUtil/Settings.h"
#include "engine/Engine.h"
#include "engine/services/Audio.h"
#include "model/flow/Machine.h"
#include "model/player/Player.h"
#include "net/Connection.h"
#include "net/socket/Socket.h"
#include "platform/account/GameAccount.h"
#include "stage/Screens.h"
#include "stage/prompts/Notice.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/Script.h"
#include "tools/server/World.h"

namespace drive {
namespace {

/// Confirms the message box and waits until it has gone.
void DismissBox(Driver& game) {
    game.Tap("确定");
    game.Await([] { return FindScreen(StageTag::MessageBox) == nullptr; });
}

// Entering the game and showing the hall are waited for separately, so that the caller can use the
// player's data as well as the screen.
void AwaitMainState(Driver& game) {
    game.Await([] { return g_in_gm; });
    game.Await(StageTag::Hall);
}

// The field comes filled with a suggested name, which the backspaces remove first. The outcome is
// left to the caller, as the name may be refused.
void CreateRoleNamed(Driver& game, std::string_view name) {
    game.Tap(Topmost<CZunEditor>());
    game.Type(std::string(30, '\b'));
    game.Type(name);
    game.Tap("创            建");
}

TEST(Launch, ANewPlayerCreatesARoleAndFindsItAgain) {
    Driver game;
    game.Back();
    EXPECT_THAT(Texts(), testing::IsEmpty()) << "the splash ignores the back key";
    game.Await([] { return ShowsAnimation("piantou"); });
    game.Await("欢迎来到Gavo");
    ReachLogin(game);
    TapLoginButton(game);
    game.Await(StageTag::Role);

    // Eight characters are one too many. The client refuses them itself, which is why the server
    // must have received no request.
    CreateRoleNamed(game, "一二三四五六七八");
    game.Await("角色名长度不超出7个汉字");
    EXPECT_THAT(game.Server().controls.Received<CreateRoleBody>(), testing::IsEmpty());
    // A house player's name has a valid length, so this request gets through and it is the server
    // that refuses it.
    CreateRoleNamed(game, server::HousePlayers(game.Server()).front()->nickname);
    game.Await("已经有人使用");
    DismissBox(game);
    game.Tap("男");
    // Seven characters are the longest name allowed.
    CreateRoleNamed(game, "一二三四五六七");
    AwaitMainState(game);
    EXPECT_TRUE(g_pSelf->IsMale());

    // The role must be found both after a logout in the same run and after a restart.
    g_GmAcc->OnClickLogout();
    EnterHall(game);
    EXPECT_EQ(g_pSelf->nickname, "一二三四五六七");
    game.Restart();
    EnterHall(game);
    EXPECT_EQ(g_pSelf->nickname, "一二三四五六七");
}

TEST(Launch, ANameFromASocialNetworkIsOfferedInPlaceOfARandomOne) {
    Driver game;
    ReachLogin(game);
    // Stored before the role screen opens, since the screen fills its field on opening.
    SetZunString(setting::kNickName, "星河");
    TapLoginButton(game);
    game.Await(StageTag::Role);
    EXPECT_EQ(Topmost<CZunEditor>()->GetText(), "星河");
    game.Tap(Topmost<CZunEditor>());
    // Ends the typing with the offered name unchanged, as the nickname checked below shows.
    game.Type("\n");
    game.Tap("创            建");
    AwaitMainState(game);
    EXPECT_EQ(g_pSelf->nickname, "星河");
}

TEST(Launch, AStoredLoginTypeThatIsNoneOfTheWaysLogsInNowhereAndShowsNoNotice) {
    Driver game;
    // Gives the server an account with a role, so that the login at the end leads to the hall and
    // not to the role screen.
    Me(game);
    ReachLogin(game);
    SetZunInt(setting::kLoginType, 7);
    game.Restart();
    game.Await(StageTag::Login);
    // Long enough for an automatic login or a notice to appear if the stored value started one.
    game.Wait(5);
    EXPECT_EQ(Topmost<CGavoNotice>(), nullptr);
    EXPECT_FALSE(Shows("正在登录 ..."));
    EXPECT_THAT(game.Server().controls.Received<AccountLoginBody>(), testing::IsEmpty());

    TapLoginButton(game);
    AwaitMainState(game);
}

TEST(Launch, TheRoleScreensBackButtonReturnsToTheLogin) {
    Driver game;
    ReachLogin(game);
    TapLoginButton(game);
    game.Await(StageTag::Role);
    game.TapPicture("btn_BackNew");
    ReachLogin(game);
    // Going back must also drop the link that the login opened.
    EXPECT_FALSE(g_GmNet2->IsConnected());
}

TEST(Launch, WithTheServerDownTheButtonWorksAgainAndALostServerLeadsBack) {
    Driver game;
    Me(game);
    // The server is down before the first attempt, so this is a connection that never comes about;
    // the second stop below breaks one that is in use.
    game.StopServer();
    ReachLogin(game);
    TapLoginButton(game);
    game.Await("无法登陆到服务器", 20);
    DismissBox(game);

    game.StartServer();
    TapLoginButton(game);
    AwaitMainState(game);

    game.StopServer();
    game.Await(StageTag::MessageBox, 30);
    game.Tap("确定");
    ReachLogin(game);
    EXPECT_FALSE(g_in_gm);
}

/// Listens where the driver's server was, and answers every caller in the same way before any accept.
class FalseServer {
public:
    FalseServer(uint16_t port, std::string answer) : answer_(std::move(answer)) {
        // Stops at the first step that fails, for instance when the port is taken. The constructor
        // does not throw, so a test has to ask Listening.
        listening_ = listener_.CreateServer("127.0.0.1", port) && listener_.Bind() && listener_.Listen(4);
        // Serve runs inside the loop that also drives the game, so it must not block there.
        listener_.SetNonBlocking(true);
    }

    bool Listening() const { return listening_; }
    size_t Callers() const { return peers_.size(); }

    /// Answers a caller that is waiting: with nothing, by hanging up.
    void Serve() {
        // Takes at most one caller per call and returns at once if there is none, which lets it be
        // called on every poll.
        if (!listener_.AwaitReadable()) return;
        // The accept fills a socket that already has its place in the list, and the list owns it
        // for as long as this server lives.
        CZunSocket& peer = peers_.emplace_back();
        if (!listener_.AcceptConnection(peer)) return;
        // Send's result is cast to void because both branches of the conditional need the same
        // type.
        answer_.empty() ? peer.SocketClose() : void(peer.Send(answer_));
    }

private:
    std::string answer_;
    bool listening_ = false;
    CZunSocket listener_;
    std::list<CZunSocket> peers_;
};

TEST(Launch, AServerThatHangsUpOrSendsAnImpossibleFrameFailsTheLoginWithItsTip) {
    // The length is given because the frame contains zero bytes, at the first of which a plain C
    // string would end.
    const std::string impossibleLength("$-$\xE8\x03\0\0\xFF\xFF\xFF\xFF\0\0\0\0\0\0\0\0", 19);
    for (const std::string& answer : {std::string(), impossibleLength}) {
        SCOPED_TRACE(answer.size());
        Driver game;
        // Frees the port, which the false server then binds.
        game.StopServer();
        FalseServer server(game.Launch().serverPort, answer);
        ASSERT_TRUE(server.Listening());
        ReachLogin(game);
        TapLoginButton(game);
        game.Await(
            [&] {
                // The false server has no thread of its own: it answers only while this condition
                // is being polled.
                server.Serve();
                return Shows("无法登陆到服务器");
            },
            5);
        EXPECT_FALSE(Shows("正在登录 ..."));
        DismissBox(game);
        // A new attempt must start, which shows that the failure left the button usable.
        TapLoginButton(game);
        game.Await("正在登录 ...");
    }
}

TEST(Launch, AServerListWithoutTheUsualServerLeadsToTheDefaultEndpointUnderNoName) {
    const TempFolder folder;
    // The list names a single server, and not the usual one, so the lookup of the usual one finds
    // nothing.
    std::filesystem::create_directories(folder / "ResUpdate");
    std::ofstream(folder / "ResUpdate" / "GavoSvrList.csv")
        << "SvrName,SvrIP,SvrPort,SvrState,SvrID,SvrBlockID,SvrBlockNm\n别处,127.0.0.1,1,1,102,2,别区\n";
    Driver game({.launch = {.dataFolder = folder.Path()}});
    game.StopServer();
    // With no host in the launch options the restarted game has to find its endpoint elsewhere.
    // The driver's own server is stopped and plays no part.
    game.Launch().serverHost.clear();
    game.Restart();
    // The default endpoint has a fixed port that another program may hold, in which case the test
    // is skipped and does not fail.
    FalseServer server(9080, "");
    if (!server.Listening()) GTEST_SKIP() << "port 9080 is taken";

    ReachLogin(game);
    TapLoginButton(game);
    game.Await(
        [&] {
            server.Serve();
            return Shows("无法登陆到服务器");
        },
        5);
    EXPECT_GE(server.Callers(), 1u);
    EXPECT_EQ(g_GmAcc->ServerName(), "Unknown");
}

TEST(Launch, MinimisingAndRestoringTellTheServerAndPauseTheMusic) {
    Driver game;
    EnterHall(game);
    const auto& controls = game.Server().controls;
    engine::enterBackground();
    game.Wait(1);
    // Exactly one message, so a repeated report to the server would fail here.
    EXPECT_EQ(controls.Received<SleepBody>().size(), 1u);
    EXPECT_FALSE(engine::audio::isMusicPlaying());

    engine::enterForeground();
    game.Wait(1);
    EXPECT_EQ(controls.Received<ResumeBody>().size(), 1u);
    // Other data is requested during the login, so the test only asks that the wake-up set is
    // among the requests.
    EXPECT_THAT(controls.Received<RequestDataBody>(),
                testing::Contains(testing::Field(&RequestDataBody::sets, DataSet::WakeUp)));
    EXPECT_TRUE(engine::audio::isMusicPlaying());
}

TEST(Launch, AFailedCopyOfThePackIsTriedAgain) {
    const TempFolder folder;
    // A folder under the name of the temporary file keeps the copy from being written.
    std::filesystem::create_directory(folder / "Resources.vqd.tmp");
    // Without its pack the game would only show blank screens.
    EXPECT_THROW(Driver({.launch = {.dataFolder = folder.Path()}}), std::runtime_error);

    std::filesystem::remove(folder / "Resources.vqd.tmp");
    Driver game({.launch = {.dataFolder = folder.Path()}});
    // The mark is set after the second, successful start, so the first failure did not keep the
    // copy from being tried again.
    EXPECT_EQ(GetZunInt(setting::kPackCopied), 1);
    EXPECT_EQ(GetZunInt(setting::kLocalVersion), 300);
    EnterHall(game);
}

TEST(Launch, TheSwitchesOfferAServerAndAGuestLoginThatIsRemembered) {
    Driver game({.launch = {.switches = {.serverList = true, .multiLogin = true}}});
    ReachLogin(game);
    // The list may arrive after the login screen, so emptiness is tested before front is used.
    game.Await([] { return !g_GmNet2->Servers().empty() && Shows(g_GmNet2->Servers().front().name); });
    const std::string server = g_GmNet2->Servers().front().name;
    game.Tap(server);
    EXPECT_EQ(GetZunInt(setting::kLastServer), 101);
    game.Await([&] { return !Shows(server); });  // a choice folds the list away
    // The quick button sends a game login, where the password panel sends an account login.
    game.TapPicture("txt_quick");
    game.Await(StageTag::Role);
    EXPECT_EQ(game.Server().controls.Received<GameLoginBody>().size(), 1u);

    game.Restart();
    // No button is tapped after the restart: reaching the role screen shows that the guest login
    // was remembered.
    game.Await(StageTag::Role);
}

TEST(Launch, TheSeveralButtonsWorkAgainAfterARefusalAndAfterALinkLostOnTheRoleScreen) {
    Driver game({.launch = {.switches = {.multiLogin = true}}});
    ReachLogin(game);
    game.Wait(2);
    // Takes the name that the quick login will use and gives it a password hash that cannot match,
    // so the server refuses the guest.
    server::Account& guest = *game.Server().accounts.Create(ZunGenAccount());
    guest.passwordHash = "taken";
    game.TapPicture("txt_quick");
    DismissBox(game);

    TapLoginButton(game);
    game.Await(StageTag::Role);
    game.Wait(2);
    // Clears the stored type, so that the return to the login screen starts no automatic login and
    // the buttons appear.
    SetZunInt(setting::kLoginType, -1);
    game.StopServer();
    game.Tap("确定");
    ReachLogin(game);
    game.AwaitPicture("txt_quick");
}

TEST(Launch, AScriptPlaysTheGameAndFailsAtItsLine) {
    Driver game;
    std::istringstream script(
        "# to the role screen\nuntil 欢迎来到 20\nwait 1\nback\ntap 568 70\nuntil 1021\nstack\nuntil 没有 1");
    std::ostringstream output;
    EXPECT_THAT([&] { RunScript(game, script, output); },
                testing::ThrowsMessage<Failure>(testing::StartsWith("line 8")));
    EXPECT_EQ(output.str(), "1021\n1005\n");
}

}  // namespace
}  // namespace drive
