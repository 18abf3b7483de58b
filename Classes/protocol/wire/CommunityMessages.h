#pragma once

// What the server says about mail, friends and invitations.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/rules/PlayerEnums.h"
#include "protocol/wire/Fields.h"
#include "protocol/wire/RelayedMessages.h"

enum class MailFlag : uint32_t { Read = 0x1, AttachmentsTaken = 0x2, Deleted = 0x4 };
using MailFlags = Flags<MailFlag>;

/// A mail without its texts.
struct CZnMailC {
    int32_t mailId = 0;
    int32_t time = 0;
    std::array<int32_t, 3> itemIds{};
    std::array<int32_t, 3> itemCounts{};
    int32_t coins = 0;
    int32_t serverValue1 = 0;  ///< The server values are stored, never interpreted.
    MailFlags flags;
    int32_t serverValue2 = 0;
};
static_assert(sizeof(CZnMailC) == 48);

/// A mail within the list.
struct ListedMail {
    CZnMailC base;
    std::string sender;
    std::string title;
    std::string text;

    static void Fields(auto& self, auto& io) { io(self.base, self.sender, self.title, self.text); }
};

struct MailsBody {
    static constexpr MessageId kId = MessageId::Mails;
    PageMode page = PageMode::Only;
    std::vector<ListedMail> mails;

    static void Fields(auto& self, auto& io) { io(self.page, self.mails); }
};

/// A mail that has just arrived.
struct CZnMailDT {
    CZnMailC base;
    NicknameText sender;
    FixedText<80> title;
    FixedText<240> text;
};
static_assert(sizeof(CZnMailDT) == 404);
using NewMailBody = RecordBody<MessageId::NewMail, CZnMailDT>;

struct MailState {
    int32_t mailId = 0;
    MailFlags flags;
};
using MailStatesBody = ListBody<MessageId::MailStates, MailState>;

enum class CfrnType : int32_t { Friend = 1, Stranger, Removed };

struct CZnfrnDT {
    int32_t accountId = 0;
    int32_t iconId = 0;
    AccountFlags flags;  ///< Male and Online.
    CfrnType type{};
    int32_t serverValue = 0;  ///< Stored, never interpreted.
    NicknameText nickname;
};
static_assert(sizeof(CZnfrnDT) == 56);
using FriendChangedBody = RecordBody<MessageId::FriendChanged, CZnfrnDT>;

/// The friend list numbers its pages in its own way: the only page is 2 and the last of several is 3.
enum class FriendPage : int32_t { First, Middle, Only, Last };

struct FriendsBody {
    static constexpr MessageId kId = MessageId::Friends;
    static constexpr size_t kMaxFriends = 30;
    FriendPage page = FriendPage::Only;
    std::vector<CZnfrnDT> friends;

    static void Fields(auto& self, auto& io) {
        io(CountOf(self.friends), self.page, ItemsOf(self.friends, kMaxFriends));
    }
};

/// A player found by a search.
struct CZnfndDT {
    int32_t accountId = 0;
    int32_t iconId = 0;
    Unused<4> unused{};
    NicknameText nickname;
};
static_assert(sizeof(CZnfndDT) == 48);
using SearchResultsBody = ListBody<MessageId::SearchResults, CZnfndDT>;

/// What friends wrote while the player was away.
using OfflineChatBody = ListBody<MessageId::OfflineChat, CZnChatA, 20>;

struct TableInvitationBody {
    static constexpr MessageId kId = MessageId::TableInvitation;
    Unused<8> unused{};
    int32_t tableId = 0;
    int32_t ante = 0;
    NicknameText inviter;
};
static_assert(sizeof(TableInvitationBody) == 52);
