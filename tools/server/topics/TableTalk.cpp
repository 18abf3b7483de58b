// What players say and throw: the table's chat, shouts to the world, and interactive items.

#include "GavoUtil/FindIn.h"
#include "protocol/wire/RelayedMessages.h"
#include "tools/server/Player.h"
#include "tools/server/base/Text.h"

namespace server {
namespace {

constexpr int32_t kLargestPurchase = 999;

void Say(Server& server, Account& player, const TableChatBody& request) {
    Table* table = server.tables.Find(request.tableId);
    const std::string_view text = request.chat.text.View();
    // Spectators may talk as well, since being shown the table is enough. A text that fails the
    // test is dropped without an answer.
    if (!table || !table->Shows(player) || !IsPrintable(text)) return;
    // The line is built anew from the account and the table's own id. Of the request, only the
    // text is passed on.
    table->Broadcast(TableChatBody{{table->Id(), DescribeChat(player, text)}});
}

/// A shout uses up a horn, or else costs coins.
bool PayForShout(Server& server, Account& player) {
    for (const auto& [id, item] : server.data.items) {
        if (item.type == CZnItmT::Talk && TakeItem(server, player, id, 1)) return true;
    }
    const CZnKeyValue1* price = FindIn(server.data.keys, std::string("HORN_GEM"));
    // Without a price in the table a shout is free.
    return !price || Spend(server, player, CZnVType::Coins, price->number);
}

void Shout(Server& server, Account& player, const WorldChatBody& request) {
    const std::string_view text = request.text.View();
    if (!IsPrintable(text)) return;
    // Payment comes after the test of the text, so a shout that is not sent costs nothing.
    if (!PayForShout(server, player)) return server.Notify(player, "NoCoins");
    const WorldChatBody line{DescribeChat(player, text)};
    for (Account* listener : server.OnlinePlayers()) server.Send(*listener, line);
}

// Compares ids rather than accounts, because the target of a throw is known only by the id in the
// request.
bool IsSeated(Table& table, int32_t accountId) {
    return std::ranges::any_of(table.Seats(), [&](Seat* seat) { return seat->player->id == accountId; });
}

/// One piece is thrown. A player who has none buys `count`, and keeps the others in the bag.
void Throw(Server& server, Account& player, const ThrowItemBody& request) {
    Table* table = server.tables.Find(request.tableId);
    const CZnIntActItemInI* item = FindIn(server.data.thrownItems, request.itemId);
    const bool bothSit = table && IsSeated(*table, player.id) && IsSeated(*table, request.targetId);
    if (!item || !bothSit || request.count < 1 || request.count > kLargestPurchase) {
        return server.Notify(player, "Refused");
    }
    // An item without a price skips both the bag and the purse. Otherwise a piece from the bag is
    // used first, and then request.count has no effect on what the player pays.
    if (item->price > 0 && !TakeItem(server, player, item->item, 1)) {
        if (!Spend(server, player, CZnVType::Coins, int64_t{item->price} * request.count)) {
            return server.Notify(player, "NoCoins");
        }
        // The piece being thrown is never put into the bag: buying 10 at 20 coins costs 200,
        // throws 1 and stores 9.
        if (request.count > 1) GiveItem(server, player, item->item, request.count - 1);
    }
    ThrowItemBody thrown = request;
    // The thrower's id is overwritten with that of the sender, so nobody can throw in another
    // player's name.
    thrown.throwerId = player.id;
    table->Broadcast(thrown);
}

const Topic kTableTalk("table talk", [](Server& server) {
    server.On(Say);
    server.On(Shout);
    server.On(Throw);
});

}  // namespace
}  // namespace server
