#pragma once

// What the client asks about buying, the bag, gifts and rewards.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/wire/Fields.h"

/// Asks the server to credit a row of the pay table without a payment.
struct TestPayBody {
    static constexpr MessageId kId = MessageId::TestPay;
    int32_t payId = 0;
};

struct BuyBody {
    static constexpr MessageId kId = MessageId::Buy;
    int32_t goodsId = 0;
    int32_t count = 0;
};

struct UseBagItemBody {
    static constexpr MessageId kId = MessageId::UseBagItem;
    int32_t bagKey = 0;
    int32_t count = 0;
};

struct ClaimTaskBody {
    static constexpr MessageId kId = MessageId::ClaimTask;
    int32_t taskId = 0;
};

struct CZnOneGft {
    int32_t bagKey = 0;
    int32_t count = 0;
};

struct SendGiftBody {
    static constexpr MessageId kId = MessageId::SendGift;
    static constexpr size_t kMaxItems = 3;
    int32_t friendId = 0;
    int32_t coins = 0;
    std::vector<CZnOneGft> items;
    FixedText<240, 238> message;

    static void Fields(auto& self, auto& io) {
        io(self.friendId, self.coins, CountOf(self.items), ItemsOf(self.items, kMaxItems), self.message);
    }
};

/// A filled-in prize form. What a form does not ask for stays empty.
struct CZnDrawArg {
    int32_t bagKey = 0;
    std::string name;
    std::string phone;
    std::string carrier;
    std::string unused1;
    std::string chatId;
    std::string unused2;
    std::string address;
    std::string postcode;

    static void Fields(auto& self, auto& io) {
        io(self.bagKey, self.name, self.phone, self.carrier, self.unused1, self.chatId, self.unused2, self.address,
           self.postcode);
    }
};
using ClaimPrizeBody = RecordBody<MessageId::ClaimPrize, CZnDrawArg>;

struct RedeemCodeBody {
    static constexpr MessageId kId = MessageId::RedeemCode;
    std::string code;

    static void Fields(auto& self, auto& io) { io(self.code); }
};
