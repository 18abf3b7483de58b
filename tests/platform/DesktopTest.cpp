/*
 * Runs the game against a local web site and checks login, payment, clipboard and web pages by
 * what the site is asked for and what the screen shows. The fixture passes the site's address and
 * an account name to the game at launch. Clicks are followed by frames or a wait before their
 * effect is checked. The last test leaves the fixture aside and uses a game whose local server
 * credits the purchase.
 */
#include <SDL_clipboard.h>
#include <gmock/gmock.h>

#include "config/TableMng.h"
#include "engine/Engine.h"
#include "host/desktop/bridge/PageView.h"
#include "model/player/Player.h"
#include "platform/account/GameAccount.h"
#include "platform/java/Device.h"
#include "platform/web/WebView.h"
#include "stage/Stage.h"
#include "tests/platform/WebSite.h"
#include "tools/drive/Journeys.h"

namespace {

class Desktop : public testing::Test {
protected:
    FMLayerWebView* OpenPage(const std::string& path) {
        FMLayerWebView* view = FMLayerWebView::create();
        view->setPosition(100, 40);
        view->setSize({800, 400});
        g_stage->addChild(view);
        view->openURL(site_.Url(path));
        return view;
    }

    // The site must be declared before the game: members are initialised in this order, and the
    // game's options call site_.Url(). It also outlives the game, as destruction runs in reverse.
    WebSite site_;
    drive::Driver game_{{.launch = {.webSite = site_.Url(), .account = "小明"}}};
};

TEST_F(Desktop, LogsInAsTheChosenAccountAndPostsItsTestPurchases) {
    g_GmAcc->OnClickLogin();
    game_.Frame();
    EXPECT_EQ(g_GmAcc->Name(), "22.小明");

    g_TableMng->coinPacks[3] = {.pid = 3};
    g_GmAcc->OnClickPay(3);
    game_.Await("支付失败");  // This site takes no payments.
    EXPECT_THAT(site_.Requests(),
                testing::ElementsAre(testing::MatchesRegex("pay bill=[0-9_]+&account=22.%E5%B0%8F%E6%98%8E&pack=3")));
}

TEST_F(Desktop, AsksForNoPaymentOfAPriceThatItCannotCarry) {
    g_GmAcc->OnClickLogin();
    game_.Frame();
    g_TableMng->coinPacks[4] = {.pid = 4, .price = 42'949'673};  // 4,294,967,300 fen, 4 fen once wrapped round
    g_GmAcc->OnClickPay(4);
    // Gives a request time to arrive; an empty list checked at once would prove nothing.
    game_.Wait(1);
    EXPECT_THAT(site_.Requests(), testing::IsEmpty());
}

TEST_F(Desktop, AnswersForTheDevice) {
    SDL_SetClipboardText("礼包码");
    EXPECT_EQ(GetClipboardText(), "礼包码");
    EXPECT_NE(GetBuildVer(), "");
}

TEST_F(Desktop, ShowsAPageInItsRectangleMeasuredFromTheTop) {
    std::string page = "<h1>公告</h1>";
    for (int line = 1; line <= 12; ++line) page += "<p>第" + std::to_string(line) + "行</p>";
    site_.Serve("page", {page});
    engine::setWindowSize(2272, 1280);
    FMLayerWebView* view = OpenPage("page");
    game_.Await("公告");
    // The page is placed 40 from the top, while bounds count from the bottom: 640 - 40 - 400 =
    // 200, with 640 being half the window's height.
    EXPECT_EQ(drive::Topmost<PageView>()->bounds(), Rect(100, 200, 800, 400));

    EXPECT_FALSE(drive::Shows("第12行"));
    // Both points lie within the page, which spans 200 to 600. Dragging upwards by 340 brings the
    // lower lines into view.
    game_.Drag({500, 250}, {500, 590});
    EXPECT_TRUE(drive::Shows("第12行"));

    view->closeWebView();
    EXPECT_FALSE(drive::Topmost<PageView>());
}

TEST_F(Desktop, KeepsOnePageAndSaysWhenItCannotBeHad) {
    // The weak pointer turns null when the second page replaces the first, so it can be asked
    // after the view is gone.
    const Weak<FMLayerWebView> first = OpenPage("first");
    OpenPage("missing");
    game_.Await("网页暂时无法打开");
    EXPECT_FALSE(first.get());
    EXPECT_EQ(drive::Visible<PageView>().size(), 1u);
}

TEST(DesktopPayment, TheLocalServerCreditsATestPurchase) {
    drive::Driver game;
    drive::EnterHall(game);
    const CZnGemExch pack = g_TableMng->coinPacks.begin()->second;
    // Read before the click, so that the wait can demand a rise by exactly the pack's gems.
    const int64_t before = g_pSelf->GetINT64(CZnVType::Coins);
    g_GmAcc->OnClickPay(pack.pid);
    EXPECT_TRUE(game.Until([&] { return g_pSelf->GetINT64(CZnVType::Coins) == before + pack.gems; }));
}

}  // namespace
