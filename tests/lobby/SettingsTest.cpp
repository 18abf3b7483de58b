/*
 * Works through the settings menu and its tabs for system, privacy and card style, in the lobby
 * and at a table. A setting is changed by taps, the screen is closed, and the tests then look at
 * three places: the picture drawn, the client's own player and the messages or account on the
 * server. Several cases change the tab before closing, because a setting must survive when its tab
 * is no longer shown.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "config/TableMng.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "model/player/Player.h"
#include "screens/lobby/settings/DropDownMenu.h"
#include "screens/table/screen/TableScreen.h"
#include "stage/prompts/Wait.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/drive/TableSteps.h"

namespace drive {
namespace {

constexpr Point kThirdBack{691, 142};
constexpr Point kFourthFace{851, 334};

// The rows of switches lie 100 apart and y grows upwards: row 0 is at 412, row 1 at 312, row 2 at
// 212.
class Settings : public LobbyTest {
protected:
    /// Of the system and the privacy tab, from 0.
    void FlipSwitch(int row) { game.Tap({912, 412 - 100 * row}); }
};

TEST_F(Settings, GiftCodeRowFollowsItsKey) {
    EnterHall(game);
    OpenSettingsMenu(game);
    game.TapPicture("txt_playset03");
    game.Await(StageTag::GiftCode);
    // A tap beside the dialog closes it.
    game.Tap({50, 50});
    game.Await([&] { return !game.IsOpen(StageTag::GiftCode); });
    CloseDialog(game);

    // The key is changed in the client's loaded table, and the menu is opened anew because the row
    // is checked on a freshly built menu. The other row must stay.
    g_TableMng->keys.at("SHOW_EXC_BTN").number = 0;
    OpenSettingsMenu(game);
    EXPECT_FALSE(ShowsPicture("txt_playset03"));
    EXPECT_TRUE(ShowsPicture("txt_playset06"));
}

TEST_F(Settings, DropDownMenuOpensAScreenAndGoes) {
    EnterHall(game);
    for (const auto& [entry, screen] : {std::pair{"商城", StageTag::Store}, {"设置", StageTag::SystemSettings}}) {
        // Calls the click handler directly with the picture as its sender. The menu has to be gone
        // once the chosen screen is open, so that a single CloseDialog leads back to the hall for
        // the next round.
        OnClickSet(FindPictures("txtQuick").front());
        game.Await(StageTag::LobbyMenu);
        game.Tap(entry);
        game.Await(screen);
        EXPECT_FALSE(game.IsOpen(StageTag::LobbyMenu));
        CloseDialog(game);
    }
}

TEST_F(Settings, WebPagesShowTheirTextAndLogoutWorks) {
    EnterHall(game);
    OpenSettingsMenu(game);
    ScrollSettingsMenu(game);
    for (const auto& [row, text] :
         {std::pair{"txt_playset06", "关于Gavo"}, {"txt_playset07", "请妥善保管帐号和密码"}}) {
        game.TapPicture(row);
        game.Await(text);
        CloseDialog(game);
        EXPECT_FALSE(Shows(text));
    }

    game.TapPicture("txt_playset04");
    game.Await(StageTag::Login);
    EXPECT_FALSE(game.IsOpen(StageTag::Hall));
    // Leaving for the login screen must tell the server once.
    EXPECT_EQ(Received<LogoutBody>().size(), 1U);
}

TEST_F(Settings, MusicAndEffectsObeyAndNothingIsSent) {
    EnterHall(game);
    OpenSystemSettings(game);
    // The first round turns everything off and the second on again, so the settings end as they
    // began and closing has nothing to send.
    for (const bool on : {false, true}) {
        FlipSwitch(0);
        EXPECT_EQ(engine::audio::isMusicPlaying(), on);
        FlipSwitch(1);
        // Empties the record after the effects switch itself was pressed, so that the next check
        // hears the third switch alone.
        engine::audio::takeRecentEffects();
        FlipSwitch(2);
        EXPECT_EQ(engine::audio::takeRecentEffects().empty(), !on);
    }
    game.Tap("选  牌");
    game.TapPicture("btn_BackNew");
    EXPECT_FALSE(game.IsOpen(StageTag::SystemSettings));
    EXPECT_TRUE(Received<ChangeValueBody>().empty());
}

TEST_F(Settings, FourColoursReachTheTableAfterAChangeOfTab) {
    // The fixed deck brings clubs onto the table, whose picture shows which colouring is in use.
    game.Server().controls.StackDeck({"Ac Kd Qs Jh 9c"});
    EnterHall(game);
    JoinTable(game);
    AwaitOwnTurn(game);
    ASSERT_TRUE(ShowsPicture("blackClub"));

    TapTableMenu(game, "btnSetSe");
    game.Await(StageTag::SystemSettings);
    FlipSwitch(2);
    // The switch is no longer on screen when the settings are closed, yet its change must be sent.
    game.Tap("隐  私");
    game.TapPicture("btn_BackNew");
    game.Await("正在同步设置 ...");
    // The wait notice goes away when the synchronisation has ended; the table's pictures are
    // compared after that.
    game.Await([] { return !g_WaitHUD; });
    CloseDialog(game);
    EXPECT_FALSE(ShowsPicture("blackClub"));
    EXPECT_TRUE(ShowsPicture("one_club"));
}

TEST_F(Settings, ANewCardFaceRedrawsTheTableOnlyOnce) {
    constexpr Point kSecondFace{531, 334};
    game.Server().controls.StackDeck({"Ac Kd Qs Jh 9c"});
    EnterHall(game);
    JoinTable(game);
    AwaitOwnTurn(game);
    // Collects the cards drawn on the table in the second face, leaving out the samples on the
    // settings screen because the walk starts at the table. The references keep the sprites alive,
    // so no new sprite can take the address of an old one and pass for it in the comparison below.
    const auto faces = [] {
        std::vector<engine::Ref<engine::Sprite>> found;
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            if (sprite && sprite->texture() && sprite->texture()->name().find("Cards/two_") != std::string::npos)
                found.emplace_back(sprite);
            for (engine::Node* child : node.children()) walk(*child);
        };
        walk(ActiveTable());
        return found;
    };

    TapTableMenu(game, "btnSetSe");
    game.Await(StageTag::SystemSettings);
    game.Tap("选  牌");
    game.Tap(kSecondFace);
    game.TapPicture("btn_BackNew");
    const auto drawn = faces();
    // Without any card the loop below would check nothing and pass.
    ASSERT_FALSE(drawn.empty());
    // Leaves time for a late redraw, which would replace the sprites collected above.
    game.Wait(1);
    // The seats are not built again once the face has come: the cards drawn in the new face stay.
    for (const auto& face : drawn)
        EXPECT_TRUE(std::ranges::count(faces(), face.get(), &engine::Ref<engine::Sprite>::get));
}

TEST_F(Settings, BoughtBackAndPrivacySurviveANewLogin) {
    // One privacy flag is set beforehand and another switch is flipped below; both must be found
    // after the new login, so saving one must not overwrite the other.
    server::SetFlag(game.Server(), Player(), CAcf::RefuseVoice, true);
    SetValue(CZnVType::Coins, 25000);
    EnterHall(game);
    OpenSystemSettings(game);
    game.Tap("隐  私");
    FlipSwitch(1);
    game.Tap("选  牌");

    game.Tap(kThirdBack);
    game.Await("您将花费20000解锁新的牌样式，是否确认？");
    game.Tap("确定");
    game.Await(StageTag::PurchaseSuccess);
    game.Await([this] { return game.Stack().front() == StageTag::SystemSettings; });
    // The purchase unlocks the back, and this second tap chooses it.
    game.Tap(kThirdBack);
    CloseDialog(game);

    // What is read from here on comes from a new login, not from values the client still held. Of
    // 25000 coins 20000 are spent, so 5000 remain.
    game.Restart();
    EnterHall(game);
    EXPECT_EQ(g_pSelf->GetINT64(CZnVType::Coins), 5000);
    EXPECT_TRUE(g_pSelf->HasFlag(CAcf::RefuseVoice));
    OpenOwnCard(game);
    EXPECT_EQ(FindPictures("bkg_playboard03").size(), 13U);
    CloseDialog(game);
    OpenSystemSettings(game);
    game.Tap("隐  私");
    ASSERT_EQ(FindPictures("btn_playseton02").size(), 1U);
    // The one switch shown as on is the flipped one, row 1: 412 - 100 = 312.
    EXPECT_NEAR(FindPictures("btn_playseton02")[0]->worldBounds().center().y, 312, 20);
}

TEST_F(Settings, AnUnlockedFaceIsNotWornUntilChosen) {
    constexpr Point kSecondFace{531, 334};
    constexpr Point kThirdFace{691, 334};
    // Exactly the price of the third face, so buying it leaves 0.
    SetValue(CZnVType::Coins, 30000);
    SetValue(CZnVType::CardFace, 102);
    EnterHall(game);
    OpenSystemSettings(game);
    game.Tap("选  牌");
    // The face in use, pressed again, is no change.
    game.Tap(kSecondFace);

    game.Tap(kThirdFace);
    game.Await("您将花费30000解锁新的牌样式，是否确认？");
    game.Tap("取消");
    game.Wait(0.5f);
    EXPECT_FALSE(game.IsOpen(StageTag::PurchaseSuccess));
    // One grey cover lies on each locked style. Cancelling leaves all 4, buying takes one away.
    EXPECT_EQ(FindPictures("bkg_huisebacj").size(), 4U);

    game.Tap(kThirdFace);
    game.Await("您将花费30000解锁新的牌样式，是否确认？");
    game.Tap("确定");
    game.Await(StageTag::PurchaseSuccess);
    game.Await([this] { return game.Stack().front() == StageTag::SystemSettings; });
    EXPECT_EQ(FindPictures("bkg_huisebacj").size(), 3U);

    game.TapPicture("btn_BackNew");
    game.Await([&] { return !game.IsOpen(StageTag::SystemSettings); });
    // The purchase does not go out as a change of value, and closing adds none: the new face is
    // owned, but 102 is still worn.
    EXPECT_TRUE(Received<ChangeValueBody>().empty());
    EXPECT_EQ(g_pSelf->GetValue(CZnVType::CardFace), 102);
    EXPECT_EQ(g_pSelf->GetINT64(CZnVType::Coins), 0);
}

TEST_F(Settings, AWornFaceBeyondTheFourShownIsKept) {
    // An update has brought a fifth face, and the player wears it: the tab shows only the first four.
    constexpr int kFifthFace = 105;
    const std::string icons = engine::files::read("Table/Icons.csv").value();
    const std::filesystem::path update = game.DataFolder() / "ResUpdate/Table";
    std::filesystem::create_directories(update);
    // The update holds the whole table and one more row, with type 3 and id 105. The stream is a
    // temporary, so the file is written and closed at the end of this statement, before the
    // restart reads it.
    std::ofstream(update / "Icons.csv") << icons << "星河牌面,3,105,2102,2102,0,一款扑克牌面。\n";
    SetValue(CZnVType::CardFace, kFifthFace);
    game.Restart();
    EnterHall(game);
    // Makes sure the added row was really loaded; otherwise the rest would prove nothing about a
    // fifth face.
    ASSERT_EQ(g_TableMng->icons.at(kFifthFace).type, 3);

    OpenSystemSettings(game);
    game.Tap("选  牌");
    // Leaving the tab and coming back builds the choice again with none of the four faces being
    // the worn one. That must not count as choosing another.
    game.Tap("系   统");
    game.Tap("选  牌");
    game.TapPicture("btn_BackNew");
    game.Await([&] { return !game.IsOpen(StageTag::SystemSettings); });
    EXPECT_TRUE(Received<ChangeValueBody>().empty());
    EXPECT_EQ(g_pSelf->GetValue(CZnVType::CardFace), kFifthFace);
    // The client and the account on the server are both checked, since either could have lost the
    // face.
    EXPECT_EQ(Player().Value(CZnVType::CardFace), kFifthFace);
}

TEST_F(Settings, ThePriceQuestionEndsItsFirstLineWithTheComma) {
    SetValue(CZnVType::Coins, 30000);
    EnterHall(game);
    OpenSystemSettings(game);
    game.Tap("选  牌");
    game.Tap(kThirdBack);
    game.Await("您将花费20000解锁新的牌样式，是否确认？");
    // The question is broken after its comma, so the two halves appear as texts of their own.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"您将花费20000解锁新的牌样式，", "是否确认？"}));
}

TEST_F(Settings, UnaffordableStyleStaysLocked) {
    EnterHall(game);
    SetValue(CZnVType::Coins, 59999);
    OpenSystemSettings(game);
    game.Tap("选  牌");
    game.Tap(kFourthFace);
    // The question about the price is asked even without enough coins; the refusal comes after the
    // confirmation, and all 4 covers stay.
    game.Tap("确定");
    game.Await("游戏币不足");
    EXPECT_FALSE(game.IsOpen(StageTag::PurchaseSuccess));
    EXPECT_EQ(FindPictures("bkg_huisebacj").size(), 4U);
}

}  // namespace
}  // namespace drive
