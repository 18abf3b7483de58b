#pragma once

// Ways to and through the tournaments. The driver's clock starts on a Monday at 20:00.

#include "GavoCtrl/Cell.h"
#include "stage/Screens.h"
#include "stage/prompts/Wait.h"
#include "tools/drive/Driver.h"

namespace drive {

// Monday's rows of Champ.csv.
inline constexpr int kFreeChamp = 2011;     ///< All day.
inline constexpr int kEveningChamp = 2021;  ///< Free, and has just begun.
inline constexpr int kSpeedChamp = 2031;    ///< All day, for 2000 coins, with re-buys.
inline constexpr int kMasterChamp = 2041;   ///< At 21:00, for 20000 coins.
inline constexpr int kTicketChamp = 2051;   ///< At 20:30.

/// From the hall. `tab` is "Free", "Coins" or "Ticket".
inline void OpenTournaments(Driver& game, const std::string& tab = "Free") {
    game.TapPicture("txtChamp");
    game.Await(StageTag::Tournaments);
    // The list fills its cards when its data has come, and takes touches again when its busy indicator has gone.
    game.Await([] { return !g_WaitHUD && !Visible<CZunCell>().empty(); });
    game.TapPicture("tabChamp" + tab);
}

inline CZunCell& CardOf(Driver& game, int champId) {
    for (CZunCell* card : Visible<CZunCell>()) {
        if (card->userValue() == champId) return *card;
    }
    game.Fail("the card of tournament " + std::to_string(champId));
}

/// Near its left end, which lies inside the rectangle of the card before.
inline void TapCardButton(Driver& game, int champId) {
    game.Tap(CardOf(game, champId).localToWorld({60, 137}));
}

inline void OpenTournamentDetail(Driver& game, int champId) {
    game.Tap(CardOf(game, champId).localToWorld({195, 300}));
    game.Await(StageTag::TournamentDetail);
    game.Await([] { return !g_WaitHUD; });  // the details have come, or their busy indicator has timed out
}

}  // namespace drive
