// The coins, the beans, the avatar and the bind button are watched where they show, in tests/lobby.

#include <gmock/gmock.h>

#include "GavoUtil/Settings.h"
#include "stage/Stage.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/TableSteps.h"

namespace drive {
namespace {

// The address is stored before the login, when no account id exists yet, and must be found under
// the id afterwards.
TEST(ValueCallback, TheChannelsPhotoIsFiledOnceTheAccountIsKnown) {
    Driver game;
    const std::string url = game.Launch().webSite + "photo.png";
    SetZunString(setting::kAvatarUrl, url);
    EnterHall(game);
    EXPECT_EQ(g_stage->GetAvatarUrl(Me(game).id), url);
}

TEST(ValueCallback, ANewCardFaceOrBackRedrawsTheOpenTable) {
    Driver game;
    // The player's value holds an item's id and not the style, so the style is looked up among the
    // server's items.
    const auto itemOfStyle = [&game](CZnItmT type, int style) {
        for (const auto& [id, item] : game.Server().data.items) {
            if (item.type == type && item.value == style) return id;
        }
        game.Fail("no such style");
    };
    EnterHall(game);
    JoinTable(game);
    AwaitOwnTurn(game);
    ASSERT_TRUE(ShowsPicture("Cards/one_"));

    // Sent while the table is open: the cards must change without leaving it.
    server::SetValue(game.Server(), Me(game), CZnVType::CardFace, itemOfStyle(CZnItmT::CardFace, 2));
    game.AwaitPicture("Cards/two_");

    // A street is played first so that backs are on the table to be redrawn.
    PlayStreet(game);
    game.AwaitPicture("bkg_playboard01");
    server::SetValue(game.Server(), Me(game), CZnVType::CardBack, itemOfStyle(CZnItmT::CardBack, 102));
    game.AwaitPicture("bkg_playboard02");
}

}  // namespace
}  // namespace drive
