#pragma once

// What a client sends and the server passes on to other clients.

#include <array>
#include <cstdint>
#include <vector>

#include "protocol/wire/Fields.h"

/// A line of chat.
struct CZnChatA {
    int32_t senderId = 0;
    int32_t iconId = 0;
    int32_t vipLevel = 0;
    Unused<4> unused{};
    NicknameText nickname;
    FixedText<128> text;
};
static_assert(sizeof(CZnChatA) == 180);
using WorldChatBody = RecordBody<MessageId::WorldChat, CZnChatA>;

struct CZnChatB {
    int32_t tableId = 0;
    CZnChatA chat;
};
using TableChatBody = RecordBody<MessageId::TableChat, CZnChatB>;

struct CZnChatF {
    int32_t receiverId = 0;
    CZnChatA chat;
};
using FriendChatBody = RecordBody<MessageId::FriendChat, CZnChatF>;

/// An interactive item on its way from one seat to another.
struct CZnUsItmArg {
    int32_t tableId = 0;
    int32_t throwerId = 0;
    int32_t targetId = 0;
    int32_t itemId = 0;
    int32_t count = 0;
};
static_assert(sizeof(CZnUsItmArg) == 20);
using ThrowItemBody = RecordBody<MessageId::ThrowItem, CZnUsItmArg>;

struct FileBody {
    static constexpr MessageId kId = MessageId::File;
    int32_t tag = 0;
    FullText<32> name;  ///< Never a path.
    std::vector<char> data;

    static void Fields(auto& self, auto& io) { io(self.tag, CountOf(self.data), self.name, ItemsOf(self.data)); }
};

/// No screen sends or heeds it.
struct PickUpBody {
    static constexpr MessageId kId = MessageId::PickUp;
    std::array<int32_t, 4> values{};
};

/// No screen sends it and it is never decoded.
using CacheBody = RecordBody<MessageId::Cache, Unused<12>>;
