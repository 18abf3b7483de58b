/*
 * Checks the update screen against a local web server that hands out a version list and zip
 * archives. The driver starts the game with that server's address, and the tests watch the screen,
 * the stored resource version and the list of requests. Holding back part of an archive freezes
 * the update midway so that it can be examined. The other cases cover a server that is gone, an
 * archive that is no zip, and a game closed during a download.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "GavoUtil/Settings.h"
#include "config/Lookups.h"
#include "engine/scene/Progress.h"
#include "stage/prompts/Notice.h"
#include "tests/platform/WebSite.h"
#include "tools/drive/Driver.h"

namespace {

constexpr const char* kVersionFile = "AppApk/version.txt";
constexpr int kGuestLogin = 0;

void ReachUpdate(drive::Driver& game) {
    game.Await([&] { return game.IsOpen(StageTag::Update); });
}

void FinishUpdate(drive::Driver& game) {
    game.Await([&] { return !game.IsOpen(StageTag::Update); });
    game.Frame();
    EXPECT_FALSE(drive::Shows("资源...")) << "the busy indicator has gone";
}

TEST(UpdateScreen, TwoArchivesShowProgressTakeEffectAndAreNotFetchedAgain) {
    std::atomic<bool> released = false;
    WebSite site;
    // The list is a count followed by pairs of version and address. It names 302 before 301 on
    // purpose: the requests checked at the end show that 301 is still fetched first.
    site.Serve(kVersionFile, {"2\n302 " + site.Url("302.zip") + "\n301 " + site.Url("301.zip")});
    site.Serve("301.zip", {Zip({{"Table/Keys.csv", "Key,value\nK,301"}, {"Table/ImagRes.csv", "PID,Img\n1,new.png"}})});
    // Both archives define K, so reading 302 afterwards proves that the newer one was applied
    // last. ImagRes.csv comes only with 301, which shows that the older archive took effect as
    // well.
    const std::string newest = Zip({{"Table/Keys.csv", "Key,value\nK,302"}, {"large", std::string(500'000, 'x')}});
    site.Serve("302.zip", {.body = newest, .holdUntil = [&] { return released.load(); }, .trickles = true});

    drive::Driver game({.launch = {.webSite = site.Url()}});
    ReachUpdate(game);
    EXPECT_TRUE(drive::Shows("正在检查是否有新资源..."));
    game.Await("50%");
    game.Await("正在下载文件 ...302.zip");
    EXPECT_TRUE(drive::Shows("正在更新资源..."));
    EXPECT_EQ(drive::Topmost<engine::Progress>()->percentage(), 50);
    // Until now 302.zip was held back, so the screen stood at one archive of two, or 50%.
    released = true;
    FinishUpdate(game);
    EXPECT_EQ(GetValueByKey("K")->number, 302);
    EXPECT_EQ(GetImgRes(1), "new.png");

    game.Restart();
    EXPECT_EQ(GetZunInt(setting::kLocalVersion), 302);
    ReachUpdate(game);
    FinishUpdate(game);
    EXPECT_EQ(GetValueByKey("K")->number, 302);
    std::vector<std::string> requests = site.Requests();
    // Only the version list and the archives matter here. The second version request, with no
    // archive after it, shows that the restart fetched nothing again.
    std::erase(requests, "gameupdate/UpdateAndroid.html");
    EXPECT_THAT(requests, testing::ElementsAre(kVersionFile, "301.zip", "302.zip", kVersionFile));
}

TEST(UpdateScreen, WithoutAServerTheLoginGoesOn) {
    // The temporary server is destroyed at the end of this statement, leaving an address on which
    // it no longer listens.
    const std::string goneSite = WebSite().Url();
    drive::Driver game({.launch = {.webSite = goneSite}});
    SetZunInt(setting::kLoginType, kGuestLogin);
    game.Await(StageTag::Role);
    EXPECT_FALSE(GetGemExchMap().empty());
    EXPECT_EQ(GetZunInt(setting::kLocalVersion), 300);
}

TEST(UpdateScreen, AnArchiveLeftUndoneShowsTheNoticeInPlaceOfLoggingIn) {
    WebSite site;
    site.Serve(kVersionFile, {"1 301 " + site.Url("301.zip")});
    site.Serve("301.zip", {"no zip"});
    drive::Driver game({.launch = {.webSite = site.Url()}});
    SetZunInt(setting::kLoginType, kGuestLogin);
    game.Await([] { return drive::Topmost<CGavoNotice>() != nullptr; });
    // Gives a login that wrongly went ahead three seconds to open the role screen.
    game.Wait(3);
    EXPECT_FALSE(game.IsOpen(StageTag::Role));
    EXPECT_EQ(GetZunInt(setting::kLocalVersion), 300);
}

TEST(UpdateScreen, ClosingTheGameDuringADownloadKeepsTheVersion) {
    WebSite site;
    site.Serve(kVersionFile, {"1 301 " + site.Url("301.zip")});
    // The condition never becomes true, so one of the two bytes is sent and the download stays
    // unfinished until the server shuts down.
    site.Serve("301.zip", {.body = "PK", .holdUntil = [] { return false; }});
    drive::Driver game({.launch = {.webSite = site.Url()}});
    ReachUpdate(game);
    ASSERT_TRUE(Eventually([&] { return site.Requests().size() == 2; }));
    game.Restart();
    EXPECT_EQ(GetZunInt(setting::kLocalVersion), 300);
}

}  // namespace
