/*
 * Plays the account side of the login through the real screens, then checks both ends: the
 * settings the client stored and the accounts and messages its test server holds. Most tests start
 * the driver with loginByPassword, open the password panel with OpenPanel, type with Fill or LogIn
 * and then wait for a screen or a tip. An account made by NamedPlayer must exist before the login
 * that uses it. Helpers that only tap return at once, so the caller has to wait for the outcome
 * itself.
 */
#include <SDL_clipboard.h>
#include <gmock/gmock.h>

#include "GavoCtrl/input/Editor.h"
#include "GavoUtil/Settings.h"
#include "engine/services/Audio.h"
#include "model/flow/Machine.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "platform/account/Credentials.h"
#include "platform/account/GameAccount.h"
#include "screens/login/account/AccountLogin.h"
#include "stage/Screens.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/LobbySteps.h"
#include "tools/server/World.h"

namespace drive {
namespace {

/// Types into the visible fields, top to bottom, in place of what they hold.
void Fill(Driver& game, const std::vector<std::string_view>& texts) {
    // Texts go to the fields by index, so fields beyond the last text keep what they hold, and
    // more texts than visible fields make at() throw.
    for (size_t i = 0; i < texts.size(); ++i) {
        game.Tap(Visible<CZunEditor>().at(i));
        // Twenty backspaces empty the field, so a text longer than twenty characters would leave
        // its beginning behind.
        game.Type(std::string(20, '\b'));
        game.Type(texts[i]);
    }
}

void OpenPanel(Driver& game) {
    ReachLogin(game);
    TapLoginButton(game);
    game.Await([] {  // until the panel has entered and takes touches
        const auto* panel = Topmost<CZunSubLogin>();
        return panel && !panel->IsBlocked();
    });
}

// Needs the panel open and returns right after the tap, with the login still under way.
void LogIn(Driver& game, std::string_view account, std::string_view password) {
    Fill(game, {account, password});
    game.Tap("登        录");
}

// Waiting for the box to go keeps the caller's next tap from landing on it.
void DismissBox(Driver& game, std::string_view text) {
    game.Await(text);
    game.Tap("确定");
    game.Await([] { return FindScreen(StageTag::MessageBox) == nullptr; });
}

/// A player whom the server knows by name and by the password "secret1".
server::Account& NamedPlayer(Driver& game, const std::string& name) {
    // The name is set first because Me looks up the account of the launch options. A second call
    // with another name therefore moves Me on to that account, while the first one stays on the
    // server.
    game.Launch().account = name;
    server::Account& player = Me(game);
    // What gets hashed is the digest made from name and password together, not the typed password,
    // so the same password gives each name its own hash.
    player.passwordHash =
        server::HashPassword(credentials::Named::FromTyped(name, "secret1").digest, game.Server().PasswordCost());
    // Without this flag change the account would still count as a guest's; the binding test waits
    // for the same flag to go.
    server::SetFlag(game.Server(), player, CAcf::Guest, false);
    return player;
}

void LogOut(Driver& game) {
    OpenSettingsMenu(game);
    game.TapPicture("txt_playset04");
}

/// The network box leads back to the login without a logout.
void LoseTheServer(Driver& game) {
    // The server is started again before the box is confirmed, so that the login which follows
    // finds it running. The long limit leaves the client time to notice the broken link.
    game.StopServer();
    game.Await("网络异常", 40);
    game.StartServer();
    game.Tap("确定");
}

TEST(Account, RegisterLogOutMistypeAndLogIn) {
    Driver game({.launch = {.loginByPassword = true}});
    OpenPanel(game);
    // As for a player whose automatic login was refused, and who registers instead.
    credentials::StoreLoginType(credentials::LoginType::Account);
    game.Tap("注        册");
    // Each row gets past the checks before its own. The first also has passwords that are too
    // short, yet the tip is about the name, so the name is checked first. In the second, five
    // characters are one below the minimum of six. In the third both lengths are fine and only the
    // two entries differ.
    const std::pair<std::vector<std::string_view>, const char*> refused[] = {
        {{"", "12345", "12345"}, "账号不能为空"},
        {{"anna", "12345", "12345"}, "密码长度应为6-16位"},
        {{"anna", "secret1", "secret2"}, "两次输入的密码不相同"}};
    for (const auto& [texts, tip] : refused) {
        Fill(game, texts);
        game.Tap("注册并登录");
        EXPECT_TRUE(Shows(tip)) << tip;
    }
    // The fourth field takes the invitation code, which the refused rows left untouched.
    Fill(game, {"anna", "secret1", "secret1", "AB12"});
    // Taking the effects here empties the record, so the count below covers just the tap on the
    // box.
    engine::audio::takeRecentEffects();
    // The box starts ticked: this tap takes the tick away, which makes the registration fail, and
    // the tap on the other picture sets it again.
    game.TapPicture("btn_Select02");
    EXPECT_EQ(std::ranges::count(engine::audio::takeRecentEffects(), "Sound/Click.mp3"), 1) << "the terms box";
    game.Tap("注册并登录");
    EXPECT_TRUE(Shows("请勾选同意服务条款"));
    game.TapPicture("btn_Select01");
    game.Tap("注册并登录");
    game.Await(StageTag::Role);
    // The last login message received is the registration, and its form tells it apart from a
    // plain login.
    const LoginRecord registration = game.Server().controls.Received<AccountLoginBody>().back();
    EXPECT_EQ(registration.form, LoginForm::Registration);
    EXPECT_EQ(registration.invitationCode.View(), "AB12");
    game.Tap("创            建");
    game.Await([] { return g_in_gm; });
    const int id = GetMasterID();

    LoseTheServer(game);
    // Leaves time for the automatic login. An unchanged id shows that it reached the same account.
    game.Wait(3);
    EXPECT_EQ(GetMasterID(), id) << "the automatic login does not register again";

    g_GmAcc->OnClickLogout();
    OpenPanel(game);
    // Seven stars stand for the seven characters of secret1, filled in from what was remembered.
    EXPECT_TRUE(Shows("*******"));
    // The tip is expected at once, without waiting for an answer, because the remembered digest is
    // enough to tell that the password for this name is wrong.
    LogIn(game, "anna", "wrong!!");
    EXPECT_TRUE(Shows("密码错误，请核对后重新输入！"));
    // A slip in the name must not leave anna's digest to be compared with the next password typed for that name.
    LogIn(game, "ana", "secret1");
    DismissBox(game, "帐号或密码不正确");
    // The refusal has emptied the stored digest. The next wrong password for anna is therefore not
    // caught locally but goes to the server, whose box appears instead of the tip.
    EXPECT_EQ(GetZunString(setting::kPasswordDigest), "");
    LogIn(game, "anna", "secret2");
    DismissBox(game, "帐号或密码不正确");
    LogIn(game, "anna", "secret1");
    game.Await([] { return g_in_gm; });
    EXPECT_EQ(GetMasterID(), id);
}

TEST(Account, AfterALogoutAnotherAccountCanBeChosenWhateverWayWasStored) {
    using enum credentials::LoginType;
    Driver game({.launch = {.loginByPassword = true}});
    NamedPlayer(game, "anna");
    NamedPlayer(game, "bert");
    std::string next = "anna";
    // The name changes after each round, so the logins run anna, bert, anna, bert, and no round
    // can pass by slipping back into the previous account.
    for (const auto stored : {Guest, Account, QQ, Never}) {
        OpenPanel(game);
        LogIn(game, next, "secret1");
        game.Await(StageTag::Hall);
        EXPECT_EQ(GetMasterID(), game.Server().accounts.FindByLogin("22." + next)->id);
        // Overwrites the type that the login itself stored, so that the logout meets each of the
        // four values in turn.
        credentials::StoreLoginType(stored);
        LogOut(game);
        next = next == "anna" ? "bert" : "anna";
    }
}

TEST(Account, TheStarsLogInAndWithoutASavedPasswordItIsAskedFor) {
    Driver game({.launch = {.loginByPassword = true}});
    const int id = NamedPlayer(game, "anna").id;
    OpenPanel(game);
    LogIn(game, "anna", "secret1");
    game.Await(StageTag::Hall);
    LogOut(game);
    OpenPanel(game);
    // Nothing is typed here: the name and the stars left in the panel must be enough. The restart
    // below must then reach the hall without a tap.
    game.Tap("登        录");
    game.Await(StageTag::Hall);
    game.Restart();
    game.Await(StageTag::Hall);
    EXPECT_EQ(GetMasterID(), id);

    // An emptied digest stands for a player whose password was not saved, while the name is still
    // known.
    SetZunString(setting::kPasswordDigest, "");
    // Counted before the restart, so that an automatic login with an empty password would show as
    // well as one from the button.
    const size_t logins = game.Server().controls.Received<AccountLoginBody>().size();
    game.Restart();
    game.Await("请输入密码");
    game.Wait(1);
    game.Tap("登        录");
    game.Await("密码不能为空！");
    EXPECT_EQ(game.Server().controls.Received<AccountLoginBody>().size(), logins);
}

TEST(Account, TheNextAccountSeesNothingOfTheLastOnesChat) {
    Driver game({.launch = {.loginByPassword = true}});
    const int anna = NamedPlayer(game, "anna").id;
    NamedPlayer(game, "bert");
    const CZnChatA line = server::DescribeChat(*server::HousePlayers(game.Server()).front(), "只给你看");
    // Looks in the data store and not on the screen, so a line that is merely not drawn still
    // counts as seen.
    const auto seesLine = [] {
        return std::ranges::any_of(g_pDTMng->chat,
                                   [](const CZnChatFLV& l) { return l.chat.text.View() == "只给你看"; });
    };
    OpenPanel(game);
    LogIn(game, "anna", "secret1");
    game.Await(StageTag::Hall);
    game.Server().Send(*game.Server().accounts.Find(anna), FriendChatBody{{anna, line}});
    // The line must have arrived first, or its absence after the change of account would prove
    // nothing.
    game.Await(seesLine);

    // The accounts change without a logout, so the chat has to be dropped on this way too.
    LoseTheServer(game);
    OpenPanel(game);
    LogIn(game, "bert", "secret1");
    game.Await(StageTag::Hall);
    EXPECT_FALSE(seesLine());
}

TEST(Account, AnAccountNamePastedWithItsLineEndIsTaken) {
    Driver game({.launch = {.loginByPassword = true}});
    OpenPanel(game);
    game.Tap("注        册");
    game.Await(StageTag::Registration);
    const CZunEditor* account = Visible<CZunEditor>().at(0);
    // The order matters. The first paste loses its line end and is kept; the second has a space
    // inside, is refused as a whole and leaves the first text standing.
    for (const auto& [clipboard, kept] : {std::pair{"anna_1\n", "anna_1"}, {"an na\n", "anna_1"}}) {
        SDL_SetClipboardText(clipboard);
        game.Press(account->worldBounds().center());
        // Pasting is done by a long press, hence the wait between press and release.
        game.Wait(1.5f);
        game.Release(account->worldBounds().center());
        EXPECT_EQ(account->GetText(), kept) << clipboard;
    }
}

TEST(Account, APasswordIsHiddenAlsoWhileItIsComposed) {
    Driver game({.launch = {.loginByPassword = true}});
    OpenPanel(game);
    game.Tap(Visible<CZunEditor>().at(1));
    // Composed text is not yet typed into the field, but its four letters must already show as
    // four stars.
    engine::keyboard::compose("mima");
    EXPECT_TRUE(Shows("****"));
    EXPECT_FALSE(Shows("mima"));
}

TEST(Account, ARefusedRegistrationIsNotRemembered) {
    Driver game({.launch = {.loginByPassword = true}});
    game.Server().accounts.Create("22.taken");
    OpenPanel(game);
    game.Tap("注        册");
    Fill(game, {"taken", "secret1", "secret1"});
    game.Tap("注册并登录");
    DismissBox(game, "已被注册");
    // The two settings are joined, so the result is empty only if neither was stored.
    EXPECT_EQ(GetZunString(setting::kTypedAccount) + GetZunString(setting::kPasswordDigest), "");
}

TEST(Account, ARefusedBindingChangesNothingAndAnAcceptedOneSurvivesARestart) {
    Driver game;
    game.Server().accounts.Create("22.taken");
    EnterHall(game);
    const int id = GetMasterID();
    const auto bind = [&game](std::string_view account) {
        game.Tap({125, 107});  // the bottom bar's bind button
        game.Await(StageTag::BindAccount);
        Fill(game, {account, "secret1", "secret1"});
        game.Tap("绑        定");
    };

    bind("taken");
    DismissBox(game, "已被使用");
    EXPECT_EQ(g_GmAcc->Name(), "22.player");
    // The fallback is -1 too, so this holds when no login type was ever written.
    EXPECT_EQ(GetZunInt(setting::kLoginType, -1), -1);
    EXPECT_EQ(GetZunString(setting::kTypedAccount), "");

    bind("mine");
    game.Await([] { return g_pSelf->NoFlag(CAcf::Guest); });
    game.Restart();
    game.Await([] { return g_in_gm; });
    // The id stays while the name changes: binding names the guest's own account and makes no new
    // one.
    EXPECT_EQ(std::pair(GetMasterID(), g_GmAcc->Name()), std::pair(id, std::string("22.mine")));
}

}  // namespace
}  // namespace drive
