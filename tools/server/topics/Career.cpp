// What a hand adds to a real player's record: counts and the best hand, and, if it leads to Fantasy Land, fantasy
// beans, experience and levels.

#include <cmath>

#include "GavoUtil/FindIn.h"
#include "tools/server/Player.h"

namespace server {
namespace {

constexpr int kExperiencePerFantasy = 100;
constexpr int kExperiencePerRoyalty = 5;

void KeepRecords(Server& server, const Seat& seat) {
    Account& player = *seat.player;
    AddValue(server, player, CZnVType::GamesPlayed, 1);
    if (!seat.Has(JoinFlag::Tournament)) {
        AddValue(server, player, CZnVType::GamesToday, 1);
        if (seat.result.chipsWon > player.Value(CZnVType::BestWin))
            SetValue(server, player, CZnVType::BestWin, seat.result.chipsWon);
    }
    // fantasyCards already speaks of the next hand here, while seat.hand is still the one just
    // played. A Fantasy hand that earns another therefore counts towards FantasyStreak, and an
    // ordinary one towards FantasyCount.
    if (seat.fantasyCards > 0) {
        AddValue(server, player, seat.hand.IsFantasy() ? CZnVType::FantasyStreak : CZnVType::FantasyCount, 1);
    }
    // The first unfouled hand is kept even with a royalty of 0; after that, an equal royalty does
    // not replace the older hand.
    const bool best = player.bestHand.empty() || seat.result.royalty > player.Value(CZnVType::BestHandScore);
    if (best && !seat.Has(JoinFlag::Fouled)) {
        player.bestHand = seat.hand.PlacedCards();
        SetValue(server, player, CZnVType::BestHandScore, seat.result.royalty);
        SendBestHand(server, player);
    }
}

/// A cash table returns a share of its ante, which grows with the player's level.
void ReturnBeans(Server& server, const Table& table, const Seat& seat) {
    const CZnLvlItm* level = FindIn(server.data.levels, seat.player->Value32(CZnVType::Level));
    if (!level || seat.Has(JoinFlag::Tournament)) return;
    // Halves round away from zero: a rate of 0.25 on an ante of 10 gives 2.5, which returns 3
    // beans.
    const int64_t beans = std::lround(level->returnRate * static_cast<float>(table.Setup().ante));
    AddValue(server, *seat.player, CZnVType::FantasyBeans, beans);
    server.Notify(*seat.player, "BeansReturned", beans, std::to_string(table.Id()));
}

/// False when the experience does not reach the next level.
bool RiseOneLevel(Server& server, Account& player) {
    const int level = player.Value32(CZnVType::Level);
    const CZnLvlItm* completed = FindIn(server.data.levels, level);
    const CZnLvlItm* next = FindIn(server.data.levels, level + 1);
    // Spend comes last, so experience is charged only when both levels exist. At the top level
    // there is no next one, and experience simply gathers.
    if (!completed || !next || !Spend(server, player, CZnVType::Experience, next->lvlUpFp)) return false;

    const CZnLvlItm* afterNext = FindIn(server.data.levels, level + 2);
    SetValue(server, player, CZnVType::Level, next->lvl);
    // This is the price of the level after the new one. At the top it stays at the price just
    // paid.
    SetValue(server, player, CZnVType::LevelExperience, (afterNext ? afterNext : next)->lvlUpFp);
    // The award is that of the level left behind, not of the one reached.
    AddValue(server, player, CZnVType::Coins, completed->award);
    server.Notify(player, "LevelUp", next->lvl);
    return true;
}

// One gain can pay for several levels, so levels are bought until one fails.
void GainExperience(Server& server, Account& player, int amount) {
    AddValue(server, player, CZnVType::Experience, amount);
    while (RiseOneLevel(server, player)) continue;
}

void CountHand(Server& server, Table& table, Seat& seat) {
    if (seat.player->IsHouse()) return;
    KeepRecords(server, seat);
    if (seat.fantasyCards == 0) return;
    // Beans come first, so their rate is that of the level held before this hand's experience.
    ReturnBeans(server, table, seat);
    // A royalty of 12 gives 100 + 5 * 12 = 160.
    GainExperience(server, *seat.player, kExperiencePerFantasy + kExperiencePerRoyalty * seat.result.royalty);
}

const Topic kCareer("career", [](Server& server) { server.handPlayed.Listen(CountHand); });

}  // namespace
}  // namespace server
