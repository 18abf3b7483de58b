// The requests about tournaments. Each is passed to its Tournament.

#include "tools/server/Server.h"
#include "tools/server/tournament/Tournament.h"

namespace server {
namespace {

// Starts, levels and breaks are noticed by this timer, so they come up to about a quarter of a
// second late.
constexpr double kUpdateSeconds = 0.25;

using Tournaments = std::map<int32_t, Tournament>;

/// They are made on the first request, when the house players exist.
Tournaments& AllTournaments(Server& server) {
    auto& all = server.State<Tournaments>();
    if (all.empty()) {
        // Built in place and never moved, because a tournament recognises its tables by comparing
        // their host with its own address. The nodes of a std::map stay where they are.
        for (const auto& [id, champ] : server.data.champs) all.try_emplace(id, server, champ);
    }
    return all;
}

Tournament* Find(Server& server, int32_t id) {
    Tournaments& all = AllTournaments(server);
    return all.contains(id) ? &all.at(id) : nullptr;
}

void SignUp(Server& server, Account& player, const ChampSignUpBody& request) {
    // The tournament itself answers the player, whether it takes him or not. Only an unknown id
    // gets its notice here.
    if (Tournament* tournament = Find(server, request.champId)) return tournament->SignUp(player);
    server.Notify(player, "ChampSignClosed");
}

void Withdraw(Server& server, Account& player, const ChampWithdrawBody& request) {
    if (Tournament* tournament = Find(server, request.champId)) tournament->Withdraw(player);
}

void ReturnToTable(Server& server, Account& player, const TakeSeatBody& request) {
    // The same message serves other kinds of seats, which are not handled here.
    if (request.kind != JoinKind::Tournament) return;
    if (Tournament* tournament = Find(server, request.targetId)) tournament->ShowTableTo(player);
}

void SendData(Server& server, Account& player, const RequestChampDataBody& request) {
    Tournament* tournament = Find(server, request.champId);
    if (!tournament) return;
    // Comes before the answer is put together, so that a sitting begun by this very look already
    // shows its tables.
    tournament->StartIfDue();
    if (request.wanted == ChampData::Ranking) return server.Send(player, tournament->Ranking());
    server.Send(player, ChampDetailBody{tournament->Detail()});
    server.Send(player, tournament->TableList());
}

void SendDetails(Server& server, Account& player) {
    for (const auto& [id, tournament] : AllTournaments(server)) {
        if (tournament.IsListed()) server.Send(player, ChampDetailBody{tournament.Detail()});
    }
}

void RefundLostSittings(Server& server, Account& player) {
    // This may be the first request since the server started. The entries are then fresh, while
    // the account still carries the mark of a paid fee, and that difference is what RefundIfLost
    // looks for.
    for (auto& [id, tournament] : AllTournaments(server)) tournament.RefundIfLost(player);
}

const Topic kTournaments("tournaments", [](Server& server) {
    server.On(SignUp);
    server.On(Withdraw);
    server.On(ReturnToTable);
    server.On(SendData);
    server.OnData(DataSet::Initial, RefundLostSittings);
    server.OnData(DataSet::ChampList, SendTournamentList);
    server.OnData(DataSet::ChampDetails, SendDetails);
    server.timers.Every(kUpdateSeconds, [&server] {
        // Uses the bare state instead of AllTournaments, so the timer does not create the
        // tournaments before the first request. Until then the map is empty and the loop does
        // nothing.
        for (auto& [id, tournament] : server.State<Tournaments>()) tournament.Update();
    });
});

}  // namespace

void SendTournamentList(Server& server, const Account& player) {
    SignUpsBody signUps;
    IntArrayBody counts{IntArrayKind::ChampSignCounts};
    for (const auto& [id, tournament] : AllTournaments(server)) {
        if (!tournament.IsListed()) continue;
        const SignUpState own = tournament.StateOf(player);
        // Tournaments that the player has not entered are left out of his sign-ups, but still
        // appear in the counts.
        if (own != SignUpState::None) signUps.items.push_back({id, own});
        // The counts are one flat list of triples: id, number of entries, state. Two listed
        // tournaments give six values.
        counts.values.insert(counts.values.end(),
                             {id, tournament.SignUpCount(), static_cast<int32_t>(tournament.State())});
    }
    server.Send(player, signUps);
    server.Send(player, counts);
}

}  // namespace server
