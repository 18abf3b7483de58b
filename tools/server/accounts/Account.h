#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/rules/Card.h"
#include "model/rules/PlayerEnums.h"

namespace server {

struct ItemCount {
    int32_t item = 0;
    int32_t count = 0;

    bool operator==(const ItemCount&) const = default;
};

struct Mail {
    int32_t id = 0;
    int64_t time = 0;
    std::string sender;
    std::string title;
    std::string body;
    int32_t coins = 0;
    std::vector<ItemCount> items;  ///< At most three.
    bool read = false;
    bool taken = false;

    bool operator==(const Mail&) const = default;
};

/// An entry of the friend list. A stranger is listed because he wrote to the player.
struct Contact {
    int32_t id = 0;
    bool stranger = false;

    bool operator==(const Contact&) const = default;
};

struct ChatLine {
    int32_t sender = 0;
    std::string text;

    bool operator==(const ChatLine&) const = default;
};

/// All that is kept of a player. Change it freely: the store notices and saves it.
/// The helpers of Player.h change it and tell the client too.
struct Account {
    int32_t id = 0;
    std::string login;         ///< Empty for a house player.
    std::string passwordHash;  ///< Empty for a guest or channel account.
    std::string nickname;      ///< Empty until the role is created.
    std::string signature;
    std::map<CZnVType, int64_t> values;
    std::map<int32_t, int32_t> bag;  ///< Counts by item id.
    std::set<int32_t> avatars;       ///< These three hold the items of Icons.csv that were bought.
    std::set<int32_t> cardBacks;
    std::set<int32_t> cardFaces;
    std::vector<Contact> contacts;
    std::set<int32_t> blacklist;
    std::vector<Mail> mails;
    std::vector<ChatLine> offlineChat;      ///< Oldest first.
    std::vector<CZnCard> bestHand;          ///< Top, middle, bottom; or empty.
    std::map<std::string, int64_t> counts;  ///< Whatever else a topic has to remember, such as "task.3".
    int64_t chipsAtTables = 0;              ///< Coins again when the server stops in mid-game.

    bool IsHouse() const { return login.empty(); }
    bool HasRole() const { return !nickname.empty(); }

    int64_t Value(CZnVType kind) const {
        const auto found = values.find(kind);
        return found == values.end() ? 0 : found->second;
    }
    int32_t Value32(CZnVType kind) const { return static_cast<int32_t>(Value(kind)); }
    int64_t Coins() const { return Value(CZnVType::Coins); }
    int32_t HeadIcon() const { return Value32(CZnVType::HeadIcon); }
    AccountFlags Flags() const { return AccountFlags(static_cast<uint32_t>(Value(CZnVType::AccountFlags))); }
    bool Has(CAcf flag) const { return Flags().Has(flag); }

    int32_t CountOf(int32_t item) const {
        const auto found = bag.find(item);
        return found == bag.end() ? 0 : found->second;
    }

    bool operator==(const Account&) const = default;
};

}  // namespace server
