#pragma once

// The messages that the client sends about buying, the bag, gifts and rewards.

#include <string_view>

#include "protocol/Message.h"
#include "protocol/wire/ShopRequests.h"

struct CZnCSPay final : Message<TestPayBody, "CZnCSPay"> {
    static void PostToSever(int payId) { Post({payId}); }
};

struct CZnCSBuy final : Message<BuyBody, "CZnCSBuy"> {
    static void PostToSever(int goodsId, int count) { Post({goodsId, count}); }
};

struct CZnCSBagUse final : Message<UseBagItemBody, "CZnCSBagUse"> {
    static void PostToSever(int bagKey, int count = 1) { Post({bagKey, count}); }
};

struct CZnCSTask final : Message<ClaimTaskBody, "CZnCSTask"> {
    static void PostToSever(int taskId) { Post({taskId}); }
};

struct CZnCSGift final : Message<SendGiftBody, "CZnCSGift"> {
    /// Items beyond SendGiftBody::kMaxItems are left out.
    static void PostToSever(SendGiftBody gift);
};

struct CZnCSDrawItm final : Message<ClaimPrizeBody, "CZnCSDrawItm"> {
    static void PostToSever(const CZnDrawArg& claim) { Post({claim}); }
};

struct CZnCSExchCode final : Message<RedeemCodeBody, "CZnCSExchCode"> {
    /// Codes are upper case, however they were typed.
    static void PostToSever(std::string_view code);
};
