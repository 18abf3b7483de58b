#pragma once

// Every message that the client can receive, each listed once. The registry makes one factory for each, and the
// codec's checks walk their bodies.

#include <algorithm>
#include <cstdint>
#include <functional>

#include "protocol/ServerMessages.h"
#include "protocol/client/RelayedSenders.h"
#include "protocol/wire/AllBodies.h"

template <class... Messages>
struct MessageList {
    static constexpr size_t kCount = sizeof...(Messages);
    using Bodies = BodyList<typename Messages::Body...>;

    /// Each id at most once, in ascending order.
    static constexpr bool kIdsAscend = [] {
        const int32_t ids[] = {Messages::kPacketId...};
        return std::ranges::adjacent_find(ids, std::greater_equal{}) == std::end(ids);
    }();
};

/// By id: first what only the server sends, then the messages that other players send through it.
using ReceivedMessages =
    MessageList<CZnSCNtf, CZnSCHeart, CZnSCWait, CZnSCPropDT, CZnSCEnterDT, CZnSCTopDT, CZnSCJoinN, CZnSCPick,
                CZnSCRndOver, CZnSCView, CZnSCPickTM, CZnSCRvJoin, CZnSCNewRnd, CZnSCReady, CZnSCPickAnti, CZnSCJnFlag,
                CZnSCBrdInI, CZnSCChmpLst, CZnSCUpAnte, CZnSCADDONTM, CZnSCReBuyOK, CZnSCChampTip, CZnSCPay,
                CZnSCChmpInI, CZnSCTable, CZnSCChmpOver, CZnSCChmpDetail, CZnSCChmpRank, CZnSCHistory, CZnSCMaxPoker,
                CZnSCMails, CZnSCMail, CZnSCfriendA, CZnSCfriend, CZnSCDelTable, CZnSCChmpRateInI, CZnSCAnteUpInI,
                CZnSCKeyEr, CZnSCTreat, CZnSCShut, CZnSCTblInf, CZnSCfndA, CZnSCTaskInI, CZnSCTaskArg, CZnSCBags,
                CZnSCMailRef, CZnSCShopInI, CZnSCMulTip, CZnSCTip, CZnSCExchInI, CZnSCLvlInI, CZnSCRoomA, CZnSCRoom,
                CZnSCUseBagItm, CZnSCRefText, CZnSCIntAry, CZnSCOffChat, CZnSCInJoin, CZnSCWillDeal, CZnSCJnView,
                CZnSCJnVNew, CZnSCJnVDel, CZnSCJnRefView, CZnSCAddr, CZnSCGoods, CZnSCNtfEx, CZnSCAccept, CZnSCJnAll,
                CZnSCJnRefAll, CZnSCMyJn, CMsgChatW, CZnMsgUseItem, CZnMsgFile, CMsgChatB, CMsgPickUp, CMsgChaFrnd>;
static_assert(ReceivedMessages::kIdsAscend);

/// What the client decodes.
using ServerBodies = ReceivedMessages::Bodies;
