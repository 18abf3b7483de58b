// Buying goods and avatars, using and claiming what is in the bag, and gifts between players.

#include <algorithm>

#include "GavoUtil/FindIn.h"
#include "protocol/wire/ShopMessages.h"
#include "protocol/wire/ShopRequests.h"
#include "tools/server/Player.h"

namespace server {
namespace {

/// The card styles that the player owns of the item's kind, or null for an item that is no card style.
std::set<int32_t>* StylesLike(const CZnItmInI& item, Account& player) {
    // The pointer leads into the account itself, so an insert through it unlocks the style at
    // once. Buy also takes null as the sign that the goods are counted in the bag.
    if (item.type == CZnItmT::CardFace) return &player.cardFaces;
    return item.type == CZnItmT::CardBack ? &player.cardBacks : nullptr;
}

// Whatever can be refused is tested before Spend, and nothing after Spend returns early, so a
// player who has paid gets his goods.
void Buy(Server& server, Account& player, const BuyBody& request) {
    constexpr int kMostAtOnce = 999;
    const CZnShopInI* goods = FindIn(server.data.goods, request.goodsId);
    // Unknown goods leave the item null as well, so testing the item alone covers both lookups.
    const CZnItmInI* item = goods ? FindIn(server.data.items, goods->item) : nullptr;
    // The count comes from the client. With a negative one the total would turn negative too.
    if (!item || request.count <= 0 || request.count > kMostAtOnce) return server.Notify(player, "Refused");
    // A card style is unlocked for good, so a second one would be money lost.
    std::set<int32_t>* styles = StylesLike(*item, player);
    if (styles && styles->contains(item->pid)) return server.Notify(player, "AlreadyOwned");
    if (styles && request.count > 1) return server.Notify(player, "OneIsEnough");

    const bool forBeans = goods->type == CZnShopInI::kForBeans;
    // Widened before the multiplication: 999 pieces at 3,000,000 cost 2,997,000,000, which is more
    // than 32 bits hold.
    const int64_t total = int64_t{goods->price} * request.count;
    if (!Spend(server, player, forBeans ? CZnVType::FantasyBeans : CZnVType::Coins, total)) {
        return server.Notify(player, forBeans ? "NoBeans" : "NoCoins");
    }
    if (styles) {
        styles->insert(item->pid);
        const bool face = item->type == CZnItmT::CardFace;
        // The client gets the full list of owned styles of this kind, not just the new one.
        server.Send(player, IntArrayBody{face ? IntArrayKind::OwnedCardFaces : IntArrayKind::OwnedCardBacks,
                                         {styles->begin(), styles->end()}});
    } else {
        // Goods may be packs: 3 of a pack of 10 put 30 pieces into the bag.
        GiveItem(server, player, item->pid, goods->count * request.count);
    }
    server.Notify(player, "Bought");
}

// Different items can be avatar cards, since the type alone decides. The search ends at the first
// one that can be taken, so a single card is used up.
bool TakeAvatarCard(Server& server, Account& player) {
    for (const auto& [id, item] : server.data.items) {
        if (item.type == CZnItmT::Head && TakeItem(server, player, id, 1)) return true;
    }
    return false;
}

void BuyAvatar(Server& server, Account& player, const IconOpBody& request) {
    constexpr int kAvatarType = 1;
    const bool withCard = request.op == IconOp::BuyIconWithItem;
    if (!withCard && request.op != IconOp::BuyIconWithCoins) return;

    // The request names a row of the icon table, while player.avatars holds the item ids found in
    // those rows. The test for ownership and the insert therefore both use avatar->item.
    const CZnIconInI* avatar = FindIn(server.data.icons, request.itemId);
    if (!avatar || avatar->type != kAvatarType) return server.Notify(player, "Refused");
    // An avatar with no price is answered like an owned one, so neither coins nor a card can be
    // spent on it.
    if (avatar->price <= 0 || player.avatars.contains(avatar->item)) return server.Notify(player, "AlreadyOwned");
    // Exactly one way of paying is tried. With a card the price in coins plays no part.
    if (withCard ? !TakeAvatarCard(server, player) : !Spend(server, player, CZnVType::Coins, avatar->price)) {
        return server.Notify(player, withCard ? "NoItem" : "NoCoins");
    }
    player.avatars.insert(avatar->item);
    server.Send(player, IntArrayBody{IntArrayKind::OwnedIcons, {player.avatars.begin(), player.avatars.end()}});
}

void UseItem(Server& server, Account& player, const UseBagItemBody& request) {
    const CZnItmInI* item = FindIn(server.data.items, ItemOfBagKey(request.bagKey));
    // These cards are spent by BuyAvatar, so the player is pointed there instead of getting a bare
    // refusal.
    if (item && item->type == CZnItmT::Head) return server.Notify(player, "UseAtAvatars");
    if (!item || (item->type != CZnItmT::Gems && item->type != CZnItmT::GemRain))
        return server.Notify(player, "Refused");
    if (!TakeItem(server, player, item->pid, request.count)) return server.Notify(player, "NoItem");

    // The notice below repeats this sum: 4 items worth 50 each bring 200 coins.
    const int64_t coins = int64_t{item->value} * request.count;
    AddValue(server, player, CZnVType::Coins, coins);
    server.Send(player, BagItemUsedBody{{.itemId = item->pid}});
    server.Notify(player, "CoinsFromItem", coins);
}

/// Nothing is posted from here, so the player's details are not kept.
void ClaimPrize(Server& server, Account& player, const ClaimPrizeBody& claim) {
    const CZnItmInI* item = FindIn(server.data.items, ItemOfBagKey(claim.bagKey));
    const bool prize =
        item && (item->ShowExchang() || item->type == CZnItmT::LuckyGem || item->type == CZnItmT::LuckyMoney);
    if (!prize || claim.name.empty() || claim.phone.empty()) return server.Notify(player, "Refused");
    // The item goes before the mail is written, so a player who does not have it gets no
    // confirmation.
    if (!TakeItem(server, player, item->pid, 1)) return server.Notify(player, "NoItem");

    DeliverMail(server, player,
                {.sender = "Gavo牌室", .title = "领奖登记成功", .body = "您的奖品“" + item->name + "”已登记。"});
    server.Notify(player, "PrizeClaimed");
}

bool CanGive(const Server& server, const Account& player, const SendGiftBody& gift) {
    const CZnKeyValue1* minimum = FindIn(server.data.keys, "GIFT_GEM_LIMIT");
    if (gift.coins == 0 && gift.items.empty()) return false;
    // Zero coins are fine here, as the gift then has items. Otherwise the sum must reach the
    // minimum, which is 1 if the table has no such key, and must not exceed what the player owns.
    if (gift.coins != 0 && (gift.coins < (minimum ? minimum->number : 1) || gift.coins > player.Coins())) return false;

    // One item may be listed in several entries, so the counts are added up by item. With 5 in the
    // bag, entries of 3 and 3 pass at 3 and fail at 6.
    std::map<int32_t, int64_t> wanted;
    return std::ranges::all_of(gift.items, [&](const CZnOneGft& entry) {
        const int32_t item = ItemOfBagKey(entry.bagKey);
        return entry.count > 0 && (wanted[item] += entry.count) <= player.CountOf(item);
    });
}

/// All of a gift is handed over, or nothing.
void SendGift(Server& server, Account& player, const SendGiftBody& gift) {
    Account* receiver = server.accounts.Find(gift.friendId);
    // The whole gift is tested before the first piece is taken. The steps below have no way of
    // giving things back.
    if (!receiver || !receiver->HasRole() || receiver == &player || !CanGive(server, player, gift)) {
        return server.Notify(player, "GiftRefused");
    }
    Mail mail{.sender = player.nickname, .title = "好友的礼物", .body = gift.message.Str(), .coins = gift.coins};
    if (mail.body.empty()) mail.body = "一点心意，请收下。";
    for (const CZnOneGft& entry : gift.items) {
        const int32_t item = ItemOfBagKey(entry.bagKey);
        // CanGive has already compared the bag with the summed counts. The condition still ties
        // the mail to what was really taken.
        if (TakeItem(server, player, item, entry.count)) mail.items.push_back({item, entry.count});
    }
    // This cannot push the balance below zero, because CanGive has compared the sum with
    // player.Coins().
    AddValue(server, player, CZnVType::Coins, -gift.coins);
    // The mail is moved away here, so nothing after this line may read it.
    DeliverMail(server, *receiver, std::move(mail));
    server.Notify(player, "GiftSent");
}

const Topic kShop("shop", [](Server& server) {
    server.On(Buy);
    server.On(BuyAvatar);
    server.On(UseItem);
    server.On(ClaimPrize);
    server.On(SendGift);
});

}  // namespace
}  // namespace server
