/*
 * Serves a one-pixel red photo and watches for its colour on the screen, so downloading, decoding
 * and drawing are tested together.
 */
#include <gmock/gmock.h>

#include "GavoCtrl/Colors.h"
#include "stage/RoundAvatar.h"
#include "stage/Stage.h"
#include "tests/platform/WebSite.h"
#include "tools/drive/BareStage.h"
#include "tools/drive/Driver.h"

namespace {

TEST(Avatar, APhotoIsDownloadedOnceAndShownWhereverItsPlayerIs) {
    constexpr int kPlayer = 7;
    WebSite site;
    site.Serve("photo", {engine::Image{.width = 1, .height = 1, .rgba = {255, 0, 0, 255}}.encodePng()});
    drive::Driver game;
    drive::ClearStage();
    CZunLayer* screen = drive::PushBlankScreen();
    g_stage->UpdateAvatarUrl(kPlayer, site.Url("photo"));

    screen->Add(RoundAvatar::create("", 100)->WithPhotoOf(kPlayer)).At(100, 100);
    game.Await([&] { return game.Capture().colorAt(100, 100) == color::kRed; });

    // The second avatar must be red in the very next capture, without waiting. The single request
    // shows that both share one download.
    screen->Add(RoundAvatar::create("", 100)->WithPhotoOf(kPlayer)).At(300, 100);
    EXPECT_EQ(game.Capture().colorAt(300, 100), color::kRed);
    EXPECT_THAT(site.Requests(), testing::ElementsAre("photo"));
}

}  // namespace
