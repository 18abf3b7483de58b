/*
 * Declares requests that are sent as plain bytes, so the order and types of their members are the
 * wire layout; kId is static and takes no room in it. Deleting mails is the exception, with a
 * count ahead of its ids.
 */
#pragma once

// What the client asks about mail, friends and sharing.

#include <cstdint>

#include "protocol/wire/Fields.h"

struct ReadMailBody {
    static constexpr MessageId kId = MessageId::ReadMail;
    int32_t mailId = 0;
};

struct TakeAttachmentsBody {
    static constexpr MessageId kId = MessageId::TakeAttachments;
    int32_t mailId = 0;
};

/// The items are mail ids.
using DeleteMailsBody = ListBody<MessageId::DeleteMails, int32_t>;

enum class FriendOp : int32_t { Add = 1, AddFromChat = 2, Remove = 3, Blacklist = 5 };

struct FriendOpBody {
    static constexpr MessageId kId = MessageId::FriendOp;
    int32_t accountId = 0;
    // Starts as 0, which names no operation, so the sender has to set it.
    FriendOp op{};
};

struct SearchPlayersBody {
    static constexpr MessageId kId = MessageId::SearchPlayers;
    int32_t accountId = 0;
    NicknameText nickname;
};
static_assert(sizeof(SearchPlayersBody) == 40);

/// The player has read what this friend wrote.
struct ChatReadBody {
    static constexpr MessageId kId = MessageId::ChatRead;
    int32_t friendId = 0;
};

// Counts on from 1, so Weibo is 2 and WeChat 3; a target left at its default of 0 is none of them.
enum class ShareTarget : int32_t { QQ = 1, Weibo, WeChat };

struct InvitationSharedBody {
    static constexpr MessageId kId = MessageId::InvitationShared;
    ShareTarget target{};
};

// No screen sends the rest.

struct SharedBody {
    static constexpr MessageId kId = MessageId::Shared;
    ShareTarget target{};
};

struct WriteMailBody {
    static constexpr MessageId kId = MessageId::WriteMail;
    int32_t receiverId = 0;
    FullText<80> title;
    FullText<240> text;
};
// 4 + 80 + 240 bytes, without padding.
static_assert(sizeof(WriteMailBody) == 324);

struct FriendByIdBody {
    static constexpr MessageId kId = MessageId::FriendById;
    int32_t accountId = 0;
};

struct FriendByNameBody {
    static constexpr MessageId kId = MessageId::FriendByName;
    // Holds 36 bytes where NicknameText keeps 35: twelve three-byte characters fit here, but only
    // eleven there.
    FullText<36> nickname;
};
