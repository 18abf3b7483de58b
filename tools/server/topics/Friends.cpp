// Finding players, keeping them as friends, and chatting with them. A friendship is one-sided.

#include <algorithm>

#include "GavoUtil/Lookup.h"
#include "protocol/wire/CommunityRequests.h"
#include "tools/server/Player.h"
#include "tools/server/base/Text.h"

namespace server {
namespace {

// The result points into player.contacts, so adding or removing a contact can invalidate it. Null
// means that there is no entry; strangers who have written count as entries too.
Contact* ContactOf(Account& player, const Account& other) {
    return FindBy(player.contacts, &Contact::id, other.id);
}

bool IsFriendOf(Account& player, const Account& other) {
    const Contact* contact = ContactOf(player, other);
    return contact && !contact->stranger;
}

/// A new entry goes to the top, as it does in the client's list.
void SetContact(Server& server, Account& player, const Account& other, bool stranger) {
    const Contact contact{other.id, stranger};
    // A known contact keeps its place in the list, which is how a stranger turns into a friend
    // without a second entry.
    if (Contact* known = ContactOf(player, other)) {
        *known = contact;
    } else {
        player.contacts.insert(player.contacts.begin(), contact);
    }
    server.Send(player, FriendChangedBody{DescribeContact(server, contact)});
}

void ForgetLinesOf(Account& player, int32_t sender) {
    std::erase_if(player.offlineChat, [&](const ChatLine& line) { return line.sender == sender; });
}

// Kept lines go with the contact. The client is told of the removal even if there was no entry, as
// happens when a player blacklists someone he never knew.
void DropContact(Server& server, Account& player, const Account& other) {
    std::erase_if(player.contacts, [&](const Contact& contact) { return contact.id == other.id; });
    ForgetLinesOf(player, other.id);
    server.Send(player, FriendChangedBody{{.accountId = other.id, .type = CfrnType::Removed}});
}

void AddFriend(Server& server, Account& player, const Account& other) {
    // An existing friend gets this answer even if the other has since begun to refuse requests.
    if (IsFriendOf(player, other)) return server.Notify(player, "AlreadyFriend");
    if (other.Has(CAcf::RefuseAskfor) || other.blacklist.contains(player.id)) {
        return server.Notify(player, "FriendRefused");
    }
    // Adding someone lifts the player's own block on him. The other's list is not touched; he is
    // just notified.
    player.blacklist.erase(other.id);
    SetContact(server, player, other, /*stranger=*/false);
    server.Notify(player, "FriendAdded", 0, other.nickname);
    server.Notify(other, "AddedByFriend", 0, player.nickname);
}

void ChangeFriend(Server& server, Account& player, const FriendOpBody& request) {
    const Account* other = server.accounts.Find(request.accountId);
    if (!other || !other->HasRole()) return server.Notify(player, "PlayerNotFound");
    if (other == &player) return server.Notify(player, "FriendIsSelf");
    switch (request.op) {
        case FriendOp::Add:
        case FriendOp::AddFromChat: return AddFriend(server, player, *other);
        case FriendOp::Remove:
            DropContact(server, player, *other);
            return server.Notify(player, "FriendRemoved", 0, other->nickname);
        case FriendOp::Blacklist:
            player.blacklist.insert(other->id);
            DropContact(server, player, *other);
            return server.Notify(player, "FriendBlacklisted", 0, other->nickname);
    }
}

/// By id, or by any part of the nickname.
void Search(Server& server, Account& player, const SearchPlayersBody& request) {
    constexpr size_t kMaxResults = 20;
    const std::string_view text = request.nickname.View();
    SearchResultsBody found;
    for (const auto& [id, other] : server.accounts.All()) {
        // An empty text is found in every nickname, so without this check a search by id would
        // match everyone.
        const bool matches = id == request.accountId || (!text.empty() && other.nickname.find(text) != text.npos);
        // Once 20 are found, the rest are passed over. Accounts come in the order of All(), so a
        // broad text may leave out later matches.
        if (!matches || !other.HasRole() || id == player.id || found.items.size() == kMaxResults) continue;
        found.items.push_back({.accountId = id, .iconId = other.HeadIcon(), .nickname = other.nickname});
    }
    server.Send(player, found);
    if (found.items.empty()) server.Notify(player, "PlayerNotFound");
}

// A house player takes the line without keeping it. For anyone else, the line is sent over the
// link if there is one and kept for the next login if not.
void Deliver(Server& server, const Account& sender, Account& receiver, const FriendChatBody& line) {
    constexpr size_t kMaxKeptLines = 100;
    if (receiver.IsHouse()) return;
    // Chat demands a contact, so without this entry the receiver could not answer.
    if (!ContactOf(receiver, sender)) SetContact(server, receiver, sender, /*stranger=*/true);
    if (server.LinkOf(receiver)) return server.Send(receiver, line);
    // Lines are added one at a time, so the size meets the limit exactly; the oldest line then
    // makes room and the list stays at 100.
    if (receiver.offlineChat.size() == kMaxKeptLines) receiver.offlineChat.erase(receiver.offlineChat.begin());
    receiver.offlineChat.push_back({sender.id, line.chat.text.Str()});
}

void Chat(Server& server, Account& player, const FriendChatBody& request) {
    Account* receiver = server.accounts.Find(request.receiverId);
    // Strangers in the list are enough here, so a player can answer someone who wrote first.
    if (!receiver || !ContactOf(player, *receiver)) return server.Notify(player, "PlayerNotFound");
    if (!IsPrintable(request.chat.text.View())) return server.Notify(player, "Refused");
    // The receiver's own lists decide. Being blacklisted counts even between friends, and with
    // RefuseStranger set it does not help that the sender has the receiver as a friend.
    if (receiver->blacklist.contains(player.id) ||
        (receiver->Has(CAcf::RefuseStranger) && !IsFriendOf(*receiver, player))) {
        return server.Notify(player, "ChatRefused");
    }
    // Described afresh, so that nobody writes under another's name.
    const FriendChatBody line{{receiver->id, DescribeChat(player, request.chat.text.View())}};
    // The sender gets his own line back before delivery, and gets it even when the receiver is a
    // house player or has no link.
    server.Send(player, line);
    Deliver(server, player, *receiver, line);
}

void ChatRead(Server&, Account& player, const ChatReadBody& request) {
    // Reading a friend's chat clears the lines kept from that sender, so they are not sent again
    // at the next login.
    ForgetLinesOf(player, request.friendId);
}

const Topic kFriends("friends", [](Server& server) {
    server.On(ChangeFriend);
    server.On(Search);
    server.On(Chat);
    server.On(ChatRead);
});

}  // namespace
}  // namespace server
