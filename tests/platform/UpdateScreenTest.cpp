#include <gmock/gmock.h>

#include "GavoUtil/Settings.h"
#include "config/Lookups.h"
#include "engine/scene/Progress.h"
#include "platform/update/UpdateEngine.h"
#include "stage/Stage.h"
#include "tests/platform/WebSite.h"
#include "tools/drive/Driver.h"

namespace {

constexpr const char* kVersionFile = "AppApk/version.txt";

/// As the login state does.
void StartUpdate() {
    CZnUpdateEngine* screen = CZnUpdateEngine::create();
    g_stage->PushLayer(screen, StageTag::Update);
    screen->TryUpdate();
}

void FinishUpdate(drive::Driver& game) {
    game.Await([&] { return !game.IsOpen(StageTag::Update); });
    game.Frame();
    EXPECT_FALSE(drive::Shows("资源...")) << "the busy indicator has gone";
}

TEST(UpdateScreen, TwoArchivesShowProgressTakeEffectAndAreNotFetchedAgain) {
    std::atomic<bool> released = false;
    WebSite site;
    site.Serve(kVersionFile, {"2\n302 " + site.Url("302.zip") + "\n301 " + site.Url("301.zip")});
    site.Serve("301.zip", {Zip({{"Table/Keys.csv", "Key,value\nK,301"}, {"Table/ImagRes.csv", "PID,Img\n1,new.png"}})});
    std::string newest = Zip({{"Table/Keys.csv", "Key,value\nK,302"}});
    newest.resize((newest.size() + 1) / 2 * 2);
    site.Serve("302.zip", {.body = newest, .holdUntil = [&] { return released.load(); }});

    drive::Driver game({.launch = {.webSite = site.Url()}});
    StartUpdate();
    EXPECT_TRUE(drive::Shows("正在检查是否有新资源..."));
    game.Await("50%");
    game.Await("正在下载文件 ...302.zip");
    EXPECT_TRUE(drive::Shows("正在更新资源..."));
    EXPECT_EQ(drive::Topmost<engine::Progress>()->percentage(), 50);
    game.Shot("/tmp/fnd-update.png");
    released = true;
    FinishUpdate(game);
    EXPECT_EQ(GetValueByKey("K")->number, 302);
    EXPECT_EQ(GetImgRes(1), "new.png");

    game.Restart();
    EXPECT_EQ(GetZunInt(setting::kLocalVersion), 302);
    StartUpdate();
    FinishUpdate(game);
    EXPECT_EQ(GetValueByKey("K")->number, 302);
    EXPECT_THAT(site.Requests(), testing::ElementsAre(kVersionFile, "301.zip", "302.zip", kVersionFile));
}

TEST(UpdateScreen, WithoutAServerTheTablesLoadAndItLeaves) {
    drive::Driver game;
    game.StopServer();
    StartUpdate();
    FinishUpdate(game);
    EXPECT_FALSE(GetGemExchMap().empty());
    EXPECT_EQ(GetZunInt(setting::kLocalVersion), 300);
}

TEST(UpdateScreen, ClosingTheGameDuringADownloadKeepsTheVersion) {
    WebSite site;
    site.Serve(kVersionFile, {"1 301 " + site.Url("301.zip")});
    site.Serve("301.zip", {.body = "PK", .holdUntil = [] { return false; }});
    drive::Driver game({.launch = {.webSite = site.Url()}});
    StartUpdate();
    ASSERT_TRUE(Eventually([&] { return site.Requests().size() == 2; }));
    game.Restart();
    EXPECT_EQ(GetZunInt(setting::kLocalVersion), 300);
}

}  // namespace
