#pragma once

// What the data store keeps in a form of its own. The other records are kept as they come off the wire.

#include <array>
#include <optional>
#include <string>

#include "protocol/wire/CommunityMessages.h"

struct CZnItmInI;

struct CZnMailDB {
    static constexpr size_t kSlotCount = 3;

    int32_t mailId = 0;
    int32_t time = 0;
    std::array<int32_t, kSlotCount> itemIds{};
    std::array<int32_t, kSlotCount> itemCounts{};
    int32_t coins = 0;
    MailFlags flags;
    std::string sender;
    std::string title;
    std::string text;
    int32_t serverValue1 = 0;  ///< The server values of these records are stored, never interpreted.
    int32_t serverValue2 = 0;

    bool HasItem(size_t slot) const { return itemIds[slot] > 0 && itemCounts[slot] > 0; }
    bool HasAttach() const;
    /// The first slot without an item.
    std::optional<size_t> GetEmpty() const;
    static std::string GetIcon() { return "ImgIcon/Task_02.png"; }
};

struct CZnfrnDB {
    int32_t accountId = 0;
    int32_t iconId = 0;
    AccountFlags flags;  ///< Male and Online.
    CfrnType type{};
    int32_t serverValue = 0;
    std::string nickname;
};

struct CZnBagDB {
    int32_t bagKey = 0;
    int32_t itemId = 0;
    int32_t count = 0;

    /// The item's row, or null.
    const CZnItmInI* GetItmCfg() const;
};

/// A friend room.
struct CZnRomInf {
    int32_t roomId = 0;
    int32_t serverValue = 0;
    int32_t playerCount = 0;
    int32_t ante = 0;
    int32_t minBuyIn = 0;
    std::array<int32_t, 5> serverValues{};
    bool hasPassword = false;
    std::string name;
    std::string serverText;
};

/// One place of a tournament's ranking.
struct CChmpRnkA {
    int32_t listNumber = 0;
    int32_t accountId = 0;
    int32_t chips = 0;
    int32_t rank = 0;
    int32_t serverValue = 0;
    int32_t date = 0;
    AccountFlags accountFlags;
    int32_t iconId = 0;
    std::string nickname;
};

/// A stored line of friend chat.
struct CZnChatFLV {
    int32_t receiverId = 0;
    CZnChatA chat;
    bool read = false;
    bool offline = false;  ///< It came while the player was away. The server sends it at every login until it is read.

    bool Involves(int32_t accountId) const { return receiverId == accountId || chat.senderId == accountId; }
};

/// The lines of the postal address for prizes.
using CZnAddrDB = std::array<std::string, 12>;

struct CZnGoodsDB {
    int32_t firstValue = 0;
    std::string name;
    std::string text;
    int32_t secondValue = 0;
};
