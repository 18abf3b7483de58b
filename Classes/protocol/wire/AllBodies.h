/*
 * Gathers the headers that declare bodies and provides a compile-time list of body types, so that
 * generic code can run once per type. ClientBodies is kept by hand: a new request is visited only
 * after it has been added there.
 */
#pragma once

// Every body, for code that walks them all.

#include "protocol/wire/AccountMessages.h"
#include "protocol/wire/AccountRequests.h"
#include "protocol/wire/CommunityMessages.h"
#include "protocol/wire/CommunityRequests.h"
#include "protocol/wire/IgnoredMessages.h"
#include "protocol/wire/LobbyMessages.h"
#include "protocol/wire/RelayedMessages.h"
#include "protocol/wire/ShopMessages.h"
#include "protocol/wire/ShopRequests.h"
#include "protocol/wire/TableMessages.h"
#include "protocol/wire/TableRequests.h"
#include "protocol/wire/TournamentMessages.h"

// Holds types only and needs no instance. For BodyList<LogoutBody, SleepBody>, kCount is 2 and
// ForEach visits LogoutBody first. The same visitor object gets every call, so it can gather
// state, but it must accept temporaries; an empty list makes no calls.
template <class... Bodies>
struct BodyList {
    static constexpr size_t kCount = sizeof...(Bodies);

    /// Calls `visit` with a default value of each body.
    static void ForEach(auto&& visit) { (visit(Bodies{}), ...); }
};

/// What a server may receive.
using ClientBodies =
    BodyList<AccountLoginBody, LogoutBody, SleepBody, ResumeBody, CreateRoleBody, TakeSeatBody, PlayOpBody, PickBody,
             ViewPlayerBody, HeartbeatBody, RequestDataBody, ChampSignUpBody, ChampWithdrawBody, TestPayBody,
             RequestFileBody, RequestChampDataBody, RequestHistoryBody, ReadMailBody, WriteMailBody,
             ChangeSignatureBody, GameLoginBody, FriendByIdBody, FriendByNameBody, FriendOpBody, TakeAttachmentsBody,
             DeleteMailsBody, ClaimTaskBody, SharedBody, SearchPlayersBody, UseBagItemBody, BuyBody, ChangeValueBody,
             CreateRoomBody, RoomOpBody, InvitationSharedBody, ChangeNicknameBody, IconOpBody, ChatReadBody,
             SendGiftBody, InviteToTableBody, BindAccountBody, ProvisionalPickBody, ClaimPrizeBody, RedeemCodeBody,
             WorldChatBody, ThrowItemBody, FileBody, TableChatBody, PickUpBody, FriendChatBody>;
