#pragma once

// What a server may send although this client has no use for it.

#include <vector>

#include "model/rules/Card.h"
#include "protocol/wire/Fields.h"
#include "protocol/wire/TableMessages.h"

/// A list behind a header of which only the count is known.
template <MessageId Id, size_t BytesBeforeCount, size_t BytesAfterCount, class Item, size_t Limit>
struct HeadedListBody {
    static constexpr MessageId kId = Id;
    Unused<BytesBeforeCount> before{};
    Unused<BytesAfterCount> after{};
    std::vector<Item> items;

    static void Fields(auto& self, auto& io) {
        io(self.before, CountOf(self.items));
        if constexpr (BytesAfterCount > 0) io(self.after);
        io(ItemsOf(self.items, Limit));
    }
};

// Decoded and dropped. The configuration among them comes from the client's own tables instead.
using ReadyBody = RecordBody<MessageId::Ready, Unused<8>>;
using KeyErrorBody = EmptyBody<MessageId::KeyError>;
using HistoryBody = HeadedListBody<MessageId::History, 8, 0, CZnCrdDT, 50>;
using BoardConfigBody = ListBody<MessageId::BoardConfig, Unused<44>>;
using ChampConfigBody = ListBody<MessageId::ChampConfig, Unused<152>>;
using PrizeShareConfigBody = HeadedListBody<MessageId::PrizeShareConfig, 4, 0, int32_t, 100>;
using AnteConfigBody = HeadedListBody<MessageId::AnteConfig, 4, 0, Unused<8>, 100>;
using ShopConfigBody = ListBody<MessageId::ShopConfig, Unused<20>>;
using ExchangeConfigBody = ListBody<MessageId::ExchangeConfig, Unused<56>, 50>;

// Never decoded: they have no factory.
using JoinBody = RecordBody<MessageId::Join, CZnJoinDT>;
using JoinStepBody = RecordBody<MessageId::JoinStep, Unused<12>>;
using RefreshStepBody = RecordBody<MessageId::RefreshStep, Unused<12>>;
using GiftReceivedBody = HeadedListBody<MessageId::GiftReceived, 12, 36, Unused<8>, 20>;
