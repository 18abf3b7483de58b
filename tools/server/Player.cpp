/*
 * Changes an account and tells its client in the same call, and builds the records that describe
 * accounts, contacts, mails and chat on the wire. Values go through SetValue and bag entries
 * through SetItemCount, which keeps the account and the client's picture of it in step.
 * Server::Send drops a message for a player who is not connected, so these functions also work on
 * absent players. The list functions at the end send the whole state instead of one change.
 */
#include "tools/server/Player.h"

#include <algorithm>
#include <utility>

#include "protocol/wire/AccountMessages.h"
#include "protocol/wire/ShopMessages.h"
#include "tools/server/base/Text.h"

namespace server {
namespace {

// The count is the new total, not the difference. Zero or less erases the entry, so no empty stack
// stays in the bag.
void SetItemCount(Server& server, Account& player, int32_t item, int32_t count) {
    if (count > 0) {
        player.bag[item] = count;
    } else {
        player.bag.erase(item);
    }
    server.Send(player, BagBody{count > 0 ? BagChange::Store : BagChange::Remove, {{BagKeyOf(item), item, count}}});
}

CZnMailC DescribeMail(const Mail& mail) {
    CZnMailC base{
        .mailId = mail.id, .time = static_cast<int32_t>(mail.time), .coins = mail.coins, .flags = FlagsOf(mail)};
    // The record has a fixed number of places for attachments, so only those that fit are
    // described. The mail itself keeps them all.
    for (size_t i = 0; i < std::min(mail.items.size(), base.itemIds.size()); ++i) {
        base.itemIds[i] = mail.items[i].item;
        base.itemCounts[i] = mail.items[i].count;
    }
    return base;
}

}  // namespace

void SetValue(Server& server, Account& player, CZnVType kind, int64_t value) {
    player.values[kind] = value;
    server.Send(player, PlayerValuesBody{{{value, kind}}});
}

void AddValue(Server& server, Account& player, CZnVType kind, int64_t amount) {
    SetValue(server, player, kind, player.Value(kind) + amount);
}

// All flags share one value as bits, so one flag is changed in a copy and the whole set is stored
// and sent again.
void SetFlag(Server& server, Account& player, CAcf flag, bool on) {
    AccountFlags flags = player.Flags();
    flags.Set(flag, on);
    SetValue(server, player, CZnVType::AccountFlags, flags.Bits());
}

bool Spend(Server& server, Account& player, CZnVType kind, int64_t amount) {
    // A negative amount must be refused here, because subtracting it would add to the balance.
    if (amount < 0 || player.Value(kind) < amount) return false;
    AddValue(server, player, kind, -amount);
    return true;
}

void GiveItem(Server& server, Account& player, int32_t item, int32_t count) {
    constexpr int64_t kMostOfOneItem = 1'000'000'000;
    if (count <= 0) return;
    // Added in 64 bits, so that the sum cannot overflow before it is capped: 999,999,990 and 50
    // more give 1,000,000,000, and the other 40 are lost.
    const int64_t total = std::min(int64_t{player.CountOf(item)} + count, kMostOfOneItem);
    SetItemCount(server, player, item, static_cast<int32_t>(total));
}

bool TakeItem(Server& server, Account& player, int32_t item, int32_t count) {
    if (count <= 0 || player.CountOf(item) < count) return false;
    // Taking 3 of 3 leaves 0, which SetItemCount turns into a removal.
    SetItemCount(server, player, item, player.CountOf(item) - count);
    return true;
}

void DeliverMail(Server& server, Account& player, Mail mail) {
    // The counter is kept in the account, so ids are counted for each player apart and are not
    // used again when a mail is gone.
    mail.id = static_cast<int32_t>(++player.counts["mail.last"]);
    mail.time = server.timers.WallSeconds();
    // Sent before the mail is moved into the account, since the move may leave its texts empty.
    server.Send(player, NewMailBody{{DescribeMail(mail), mail.sender, mail.title, mail.body}});
    player.mails.push_back(std::move(mail));
}

MailFlags FlagsOf(const Mail& mail) {
    MailFlags flags;
    flags.Set(MailFlag::Read, mail.read);
    flags.Set(MailFlag::AttachmentsTaken, mail.taken);
    return flags;
}

CZnfrnDT DescribeContact(Server& server, const Contact& contact) {
    CZnfrnDT record{.accountId = contact.id, .type = contact.stranger ? CfrnType::Stranger : CfrnType::Friend};
    // A contact whose account is not found still gets a record, with only the id and the type
    // filled in.
    if (const Account* other = server.accounts.Find(contact.id)) {
        record.iconId = other->HeadIcon();
        record.nickname = other->nickname;
        record.flags.Set(CAcf::Male, other->Has(CAcf::Male));
        // The flag makes house players appear online, though they have no connection. For others
        // an open link is enough.
        record.flags.Set(CAcf::Online, other->Has(CAcf::Online) || server.LinkOf(*other));
    }
    return record;
}

CZnChatA DescribeChat(const Account& sender, std::string_view text) {
    return {.senderId = sender.id,
            .iconId = sender.HeadIcon(),
            .vipLevel = sender.Value32(CZnVType::VipLevel),
            .nickname = sender.nickname,
            .text = text};
}

bool IsValidNickname(const Server& server, std::string_view nickname) {
    // A common Chinese character takes three bytes in UTF-8, so 21 bytes hold seven of them, or 21
    // Latin letters.
    constexpr size_t kMaxBytes = 21;
    // A blocked word counts wherever it stands in the name, and only in the same case.
    const auto occurs = [&](const std::string& word) { return nickname.find(word) != nickname.npos; };
    return IsPrintable(nickname) && nickname.size() <= kMaxBytes &&
           std::ranges::none_of(server.data.blockedNames, occurs);
}

void SendBag(Server& server, Account& player) {
    BagBody page;
    for (const auto& [item, count] : player.bag) {
        // A full page goes out only when another entry is waiting for room, so the last page is
        // empty only if the bag is. An empty bag still sends one page.
        if (page.entries.size() == BagBody::kMaxEntries) server.Send(player, std::exchange(page, {}));
        page.entries.push_back({BagKeyOf(item), item, count});
    }
    server.Send(player, page);
}

void SendMails(Server& server, Account& player) {
    MailsBody list;
    for (const Mail& mail : player.mails)
        list.mails.push_back({DescribeMail(mail), mail.sender, mail.title, mail.body});
    server.Send(player, list);
}

void SendFriends(Server& server, Account& player) {
    FriendsBody page;
    for (const Contact& contact : player.contacts) {
        if (page.friends.size() == FriendsBody::kMaxFriends) {
            // A full page still marked Only has no page before it and becomes First. Its successor
            // starts as Last and is changed to Middle if it overflows too, so three pages go out
            // as First, Middle and Last.
            page.page = page.page == FriendPage::Only ? FriendPage::First : FriendPage::Middle;
            server.Send(player, std::exchange(page, {.page = FriendPage::Last}));
        }
        page.friends.push_back(DescribeContact(server, contact));
    }
    server.Send(player, page);
}

void SendBestHand(Server& server, Account& player) {
    BestHandBody hand;
    std::ranges::transform(player.bestHand, std::back_inserter(hand.items), CZnCrdDT::From);
    server.Send(player, hand);
}

}  // namespace server
