// What a player changes about himself: nickname, signature, avatar, card styles and switches.

#include "GavoUtil/FindIn.h"
#include "protocol/wire/FlagGroups.h"
#include "tools/server/Player.h"
#include "tools/server/base/Text.h"

namespace server {
namespace {

/// One type of the rows of Icons.csv.
struct Wardrobe {
    int type;
    // Points to the member of Account that holds the bought items of this type, so one set of
    // functions serves avatars, backs and faces alike.
    std::set<int32_t> Account::*owned;
    IntArrayKind list;
    // The account value that records what is worn now. Wear also looks at it to tell avatars from
    // card styles.
    CZnVType worn;
};

constexpr Wardrobe kAvatars{1, &Account::avatars, IntArrayKind::OwnedIcons, CZnVType::HeadIcon};
constexpr Wardrobe kBacks{2, &Account::cardBacks, IntArrayKind::OwnedCardBacks, CZnVType::CardBack};
constexpr Wardrobe kFaces{3, &Account::cardFaces, IntArrayKind::OwnedCardFaces, CZnVType::CardFace};

const CZnIconInI* FindLook(const Server& server, const Wardrobe& wardrobe, int32_t item) {
    const CZnIconInI* look = FindIn(server.data.icons, item);
    // An item of another type counts as not found. Without this a card back's id could be worn as
    // an avatar or bought into the wrong set.
    return look && look->type == wardrobe.type ? look : nullptr;
}

bool Owns(const Account& player, const Wardrobe& wardrobe, const CZnIconInI& look) {
    // Free items belong to everybody and are not entered in the owned set, so a set sent to the
    // client may lack them.
    return look.price == 0 || (player.*wardrobe.owned).contains(look.item);
}

void Wear(Server& server, Account& player, const Wardrobe& wardrobe, int32_t item) {
    const CZnIconInI* look = FindLook(server, wardrobe, item);
    if (look && Owns(player, wardrobe, *look)) {
        // For an avatar the row's icon is stored, for a card style the item id itself. Both ids
        // come from the same row, but they need not be equal.
        return SetValue(server, player, wardrobe.worn, wardrobe.worn == CZnVType::HeadIcon ? look->icon : item);
    }
    // The client wears a style before it has an answer.
    SetValue(server, player, wardrobe.worn, player.Value(wardrobe.worn));
    server.Notify(player, "Refused");
}

void BuyStyle(Server& server, Account& player, const Wardrobe& wardrobe, int32_t item) {
    const CZnIconInI* look = FindLook(server, wardrobe, item);
    if (!look) return server.Notify(player, "Refused");
    if (Owns(player, wardrobe, *look)) return server.Notify(player, "AlreadyOwned");
    // Payment comes after the other checks, so an unknown or already owned item costs nothing. The
    // item enters the set only once the coins are spent.
    if (!Spend(server, player, CZnVType::Coins, look->price)) return server.Notify(player, "NoCoins");
    std::set<int32_t>& owned = player.*wardrobe.owned;
    owned.insert(item);
    // The client gets the whole set, not just the new item, so its list is replaced rather than
    // added to.
    server.Send(player, IntArrayBody{wardrobe.list, {owned.begin(), owned.end()}});
}

void ChooseOrBuy(Server& server, Account& player, const IconOpBody& request) {
    switch (request.op) {
        case IconOp::SelectFreeIcon:
        case IconOp::SelectOwnedIcon: return Wear(server, player, kAvatars, request.itemId);
        case IconOp::BuyCardBack: return BuyStyle(server, player, kBacks, request.itemId);
        case IconOp::BuyCardFace: return BuyStyle(server, player, kFaces, request.itemId);
        default: return;
    }
}

void ReplaceFlags(Server& server, Account& player, AccountFlags group, int32_t wanted) {
    // Only bits inside the group can change. With flags 1101, group 0110 and wanted 1010, the kept
    // part is 1001 and the accepted part 0010, which gives 1011. The wanted bit outside the group
    // is ignored.
    const uint32_t kept = player.Flags().Bits() & ~group.Bits();
    SetValue(server, player, CZnVType::AccountFlags, kept | (static_cast<uint32_t>(wanted) & group.Bits()));
}

void ChangeSetting(Server& server, Account& player, const ChangeValueBody& request) {
    switch (request.change) {
        case ValueChange::CardBack: return Wear(server, player, kBacks, request.value);
        case ValueChange::CardFace: return Wear(server, player, kFaces, request.value);
        case ValueChange::PrivacyFlags: return ReplaceFlags(server, player, kPrivacyFlags, request.value);
        case ValueChange::SystemFlags: return ReplaceFlags(server, player, kSystemFlags, request.value);
        default: return;
    }
}

/// With the rename card that the request names, or else with coins.
bool PayForRename(Server& server, Account& player, int32_t cardKey) {
    // A key of zero means that no card was named, so coins are used. Rename relies on the same
    // meaning when it picks the reason for a failed payment.
    if (cardKey == 0) {
        const CZnKeyValue1* price = FindIn(server.data.keys, "CHANGE_NICK_GEM");
        return Spend(server, player, CZnVType::Coins, price ? price->number : 0);
    }
    const CZnItmInI* card = FindIn(server.data.items, ItemOfBagKey(cardKey));
    // The type is tested before TakeItem runs, so naming some other item from the bag fails
    // without using it up.
    return card && card->type == CZnItmT::Nick && TakeItem(server, player, card->pid, 1);
}

void Rename(Server& server, Account& player, const ChangeNicknameBody& request) {
    const std::string nickname = request.nickname.Str();
    if (!IsValidNickname(server, nickname)) return server.Notify(player, "NicknameInvalid");
    if (server.accounts.FindByNickname(nickname)) return server.Notify(player, "NicknameTaken");
    // The name is checked for form and for being free before this, because a payment is not
    // returned when a later step refuses.
    if (!PayForRename(server, player, request.renameCardKey)) {
        return server.Notify(player, request.renameCardKey == 0 ? "NoCoins" : "NoItem");
    }
    player.nickname = nickname;
    server.Send(player, TextChangedBody{PlayerTextKind::Nickname, nickname});
    server.Notify(player, "NicknameChanged");
}

void Sign(Server& server, Account& player, const ChangeSignatureBody& request) {
    if (!IsPrintable(request.signature.View())) return server.Notify(player, "Refused");
    player.signature = request.signature.Str();
    server.Send(player, TextChangedBody{PlayerTextKind::Signature, player.signature});
}

const Topic kProfile("profile", [](Server& server) {
    server.On(ChooseOrBuy);
    server.On(ChangeSetting);
    server.On(Rename);
    server.On(Sign);
});

}  // namespace
}  // namespace server
