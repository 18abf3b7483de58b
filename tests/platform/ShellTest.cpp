/*
 * Runs the whole game through the driver to check what happens around its edges: launch, going to
 * the background, coming back and closing. Small helpers switch the engine's state and let a
 * second of game time pass, and the tests then read settings, music state or the history file.
 * Each case in a table starts a new game, except for the version check, which restarts one.
 */
#include <gtest/gtest.h>

#include "GavoUtil/Settings.h"
#include "engine/Engine.h"
#include "engine/services/Audio.h"
#include "model/player/Player.h"
#include "model/store/HistoryFile.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/TableSteps.h"

namespace {

using namespace drive;

void Minimise(Driver& game) {
    engine::enterBackground();
    game.Wait(1);
}

void Restore(Driver& game) {
    engine::enterForeground();
    game.Wait(1);
}

TEST(Shell, TheLaunchRaisesTheResourceVersionToThePackagesButNeverLowersIt) {
    Driver game;
    // A stored 250 is raised to 300 at launch, while a stored 301 stays as it is.
    for (const auto& [stored, launched] : {std::pair{250, 300}, std::pair{301, 301}}) {
        SetZunInt(setting::kLocalVersion, stored);
        game.Restart();
        EXPECT_EQ(GetZunInt(setting::kLocalVersion), launched) << stored;
    }
}

TEST(Shell, ComingBackResumesTheMusicOnlyAwayFromTheTablesAndWhenItIsOn) {
    // Music comes back in only the first case, where it is switched on and the player is in the
    // hall. The other two each break one of the conditions.
    const struct {
        bool atTable;
        bool musicOn;
        bool resumes;
    } cases[] = {{false, true, true}, {false, false, false}, {true, true, false}};
    for (const auto& [atTable, musicOn, resumes] : cases) {
        SCOPED_TRACE(testing::Message() << "at a table " << atTable << ", music on " << musicOn);
        Driver game;
        SetZunBool(setting::kMusicOn, musicOn);
        EnterHall(game);
        if (atTable) JoinTable(game);
        Minimise(game);
        EXPECT_FALSE(engine::audio::isMusicPlaying());
        Restore(game);
        EXPECT_EQ(engine::audio::isMusicPlaying(), resumes);
    }
}

TEST(Shell, AHandPlayedIsOnDiskOnceTheGameGoesToTheBackgroundOrCloses) {
    const struct {
        const char* moment;
        // A plain function pointer suffices, since Minimise and the lambda without captures both
        // convert to it.
        void (*leave)(Driver&);
    } cases[] = {{"background", Minimise}, {"close", [](Driver& game) { game.Restart(); }}};
    for (const auto& [moment, leave] : cases) {
        SCOPED_TRACE(moment);
        Driver game;
        EnterHall(game);
        JoinTable(game);
        PlayHand(game);
        // The account is read now, before the game is left. Each call fills an empty history from
        // the file, so hands held only in memory are not counted.
        const auto tablesOnDisk = [account = GetMasterID()] {
            HandHistory history;
            ReadPokerHis(account, history);
            return history.size();
        };
        EXPECT_EQ(tablesOnDisk(), 0U) << "nothing is written while the game runs";
        leave(game);
        EXPECT_EQ(tablesOnDisk(), 1U);
    }
}

}  // namespace
