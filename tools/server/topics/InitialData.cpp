// What the client asks for on entering the hall, and the lists that it asks for again later.

#include <algorithm>
#include <set>
#include <utility>

#include "tools/server/Player.h"
#include "tools/server/play/CashGame.h"

namespace server {
namespace {

void SendOwnedStyles(Server& server, Account& player) {
    for (const auto& [kind, items] : {std::pair{IntArrayKind::OwnedIcons, &player.avatars},
                                      std::pair{IntArrayKind::OwnedCardBacks, &player.cardBacks},
                                      std::pair{IntArrayKind::OwnedCardFaces, &player.cardFaces}}) {
        server.Send(player, IntArrayBody{kind, {items->begin(), items->end()}});
    }
}

/// Newest first: the client puts each line in front of those before it.
void SendOfflineChat(Server& server, Account& player) {
    OfflineChatBody page;
    for (auto line = player.offlineChat.rbegin(); line != player.offlineChat.rend(); ++line) {
        if (page.items.size() == OfflineChatBody::kMaxItems) server.Send(player, std::exchange(page, {}));
        if (const Account* sender = server.accounts.Find(line->sender))
            page.items.push_back(DescribeChat(*sender, line->text));
    }
    server.Send(player, page);
}

void SendRunningTables(Server& server, Account& player) {
    server.tables.SendOwnTables(player);
    server.Notify(player, server.tables.SeatedAt(player).empty() ? "NoTable" : "HasTable");
}

/// The players who have had their first data since they logged in. A restored link asks for it again, and that is
/// no new login.
struct FirstDataSent {
    std::set<int32_t> accounts;
};

void SendInitialData(Server& server, Account& player) {
    SendBag(server, player);
    SendOwnedStyles(server, player);
    SendBestHand(server, player);
    SendOfflineChat(server, player);
    // The client empties its own tips at a logout.
    server.Send(player, TipsBody{server.data.tips});
    SendRunningTables(server, player);
    // A login may bring one of the day's handouts, however often the hall asks again within it.
    if (server.State<FirstDataSent>().accounts.insert(player.id).second) SupplyIfBroke(server, player);
}

const Topic kInitialData("initial data", [](Server& server) {
    server.loggedIn.Listen(
        [](Server& server, Account& player) { server.State<FirstDataSent>().accounts.erase(player.id); });
    server.OnData(DataSet::Initial, SendInitialData);
    server.OnData(DataSet::Mails, SendMails);
    server.OnData(DataSet::Friends, SendFriends);
    server.OnData(DataSet::BackInHall, SendRunningTables);
});

}  // namespace
}  // namespace server
