#pragma once

// The messages that the client sends about tables, friend rooms and tournaments.

#include <utility>
#include <vector>

#include "protocol/Message.h"
#include "protocol/wire/TableRequests.h"

struct CZnCSQuik final : Message<TakeSeatBody, "CZnCSQuik"> {
    static void PostToSever(JoinKind kind, int targetId = 0) { Post({targetId, kind}); }
};

struct CZnCSPlayOp final : Message<PlayOpBody, "CZnCSPlayOp"> {
    /// Only the low 16 bits of the value travel.
    static void PostToSever(int tableId, PlayOp op, int value = 0) {
        Post({tableId, op, static_cast<uint16_t>(value)});
    }
    static void PostToSever(int tableId, ChipPurchase purchase) {
        PostToSever(tableId, PlayOp::BuyChips, static_cast<int>(purchase));
    }
};

struct CZnCSPick final : Message<PickBody, "CZnCSPick"> {
    static void PostToSever(const CZnPickArg& placement) { Post({placement}); }
};

struct CZnCSPickTmp final : Message<ProvisionalPickBody, "CZnCSPickTmp"> {
    static void PostToSever(const CZnPickArg& placement) { Post({placement}); }
};

struct CZnCSInviteJn final : Message<InviteToTableBody, "CZnCSInviteJn"> {
    static void PostToSever(int tableId, std::vector<int32_t> accountIds) { Post({tableId, std::move(accountIds)}); }
};

struct CZnCSRomNew final : Message<CreateRoomBody, "CZnCSRomNew"> {
    static void PostToSever(const CZnRmNewArg& room) { Post({room}); }
};

struct CZnCSRomOp final : Message<RoomOpBody, "CZnCSRomOp"> {
    static void PostToSever(const CZnRomOpArg& request) { Post({request}); }
};

struct CZnCSChmpIn final : Message<ChampSignUpBody, "CZnCSChmpIn"> {
    static void PostToSever(int champId) { Post({champId}); }
};

struct CZnCSChmpOut final : Message<ChampWithdrawBody, "CZnCSChmpOut"> {
    static void PostToSever(int champId) { Post({champId}); }
};

struct CZnCSReqChmpDT final : Message<RequestChampDataBody, "CZnCSReqChmpDT"> {
    static void PostToSever(int champId, ChampData wanted) { Post({champId, wanted}); }
};

struct CZnCSReqHistory final : Message<RequestHistoryBody, "CZnCSReqHistory"> {
    static void PostToSever(int first, int second) { Post({{first, second}}); }
};
