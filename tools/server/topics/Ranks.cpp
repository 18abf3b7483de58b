// The rank lists, and the card of any player on them.

#include <algorithm>

#include "tools/server/Player.h"

namespace server {
namespace {

// Registers one answer per rank list, each built anew from all accounts when a player asks for it.
// The lists differ only in the value they rank by, their type and their length. ViewPlayer serves
// the card of a single account and shares nothing with the lists but the account values.
void AnswerWithRanks(Server& server, DataSet set, CZnTopType type, CZnVType rankedBy, size_t length) {
    // The settings are captured by copy because the handler runs long after this function has
    // returned.
    server.OnData(set, [=](Server& server, Account& player) {
        TopListBody list{type};
        for (const auto& [id, account] : server.accounts.All()) {
            // Accounts with nothing to rank are left out, so a list may be shorter than its length
            // or empty.
            if (account.Value(rankedBy) <= 0) continue;
            list.entries.push_back(
                {account.Value(rankedBy), id, account.HeadIcon(), account.Flags(), account.nickname});
        }
        // Highest first. The sort is stable, so accounts with equal values keep the order in which
        // they were walked.
        std::ranges::stable_sort(list.entries, std::greater{}, &CZnTopDT::GetI64);
        // The smaller of both sizes is used because resize would otherwise fill a short list with
        // blank entries.
        list.entries.resize(std::min(list.entries.size(), length));
        // A player who hides his wealth keeps his place.
        for (CZnTopDT& entry : list.entries) {
            // The value is blanked only after sorting; done earlier, the zero would send the
            // player to the end of the list. The other rankings ignore this flag.
            if (rankedBy == CZnVType::Coins && entry.accountFlags.Has(CAcf::RefuseWorth)) entry.value = 0;
        }
        server.Send(player, list);
    });
}

void ViewPlayer(Server& server, Account& player, const ViewPlayerBody& request) {
    const Account* other = server.accounts.Find(request.accountId);
    if (!other || !other->HasRole()) return server.Notify(player, "PlayerNotFound");
    ProfileBody card{.coins = other->Coins(),
                     .accountId = other->id,
                     .iconId = other->HeadIcon(),
                     .accountFlags = other->Flags(),
                     .gamesPlayed = other->Value32(CZnVType::GamesPlayed),
                     .level = other->Value32(CZnVType::Level),
                     .experience = other->Value32(CZnVType::Experience),
                     .bestWin = other->Value32(CZnVType::BestWin),
                     .bestHandScore = other->Value32(CZnVType::BestHandScore),
                     .fantasyCount = other->Value32(CZnVType::FantasyCount),
                     .fantasyStreak = other->Value32(CZnVType::FantasyStreak),
                     .bracelets = {other->Value32(CZnVType::Bracelets1), other->Value32(CZnVType::Bracelets2),
                                   other->Value32(CZnVType::Bracelets3)},
                     .nickname = other->nickname,
                     .signature = other->signature};
    CopyCards(other->bestHand, card.bestHand);
    server.Send(player, card);
}

const Topic kRanks("ranks", [](Server& server) {
    constexpr size_t kListLength = 30;
    constexpr size_t kHallLength = 10;
    AnswerWithRanks(server, DataSet::LevelRanks, CZnTopType::Level, CZnVType::Level, kListLength);
    AnswerWithRanks(server, DataSet::BestHandRanks, CZnTopType::BestHand, CZnVType::BestHandScore, kListLength);
    AnswerWithRanks(server, DataSet::WealthRanks, CZnTopType::Wealth, CZnVType::Coins, kListLength);
    AnswerWithRanks(server, DataSet::LobbyTopList, CZnTopType::Lobby, CZnVType::Coins, kHallLength);
    server.On(ViewPlayer);
});

}  // namespace
}  // namespace server
