#pragma once

// The messages that only the server sends. Each topic's Execute bodies are in the file of that name in handlers/.

#include "protocol/Message.h"
#include "protocol/wire/AllBodies.h"

// Account

struct CZnSCAccept final : Message<AcceptBody, "CZnSCAccept"> {
    void Execute() override;
};
struct CZnSCHeart final : Message<HeartbeatReplyBody, "CZnSCHeart"> {
    void Execute() override;
};
struct CZnSCWait final : Message<LoginQueueBody, "CZnSCWait"> {
    void Execute() override;
};
struct CZnSCShut final : Message<ShutdownBody, "CZnSCShut"> {
    void Execute() override;
};
struct CZnSCNtf final : Message<NotificationBody, "CZnSCNtf"> {
    void Execute() override;
};
struct CZnSCNtfEx final : Message<TextNotificationBody, "CZnSCNtfEx"> {
    void Execute() override;
};
struct CZnSCMulTip final : Message<TipsBody, "CZnSCMulTip"> {
    void Execute() override;
};
struct CZnSCTip final : Message<UrgentTipBody, "CZnSCTip"> {
    void Execute() override;
};
struct CZnSCPropDT final : Message<PlayerValuesBody, "CZnSCPropDT"> {
    void Execute() override;
};
struct CZnSCEnterDT final : Message<PlayerTextsBody, "CZnSCEnterDT"> {
    void Execute() override;
};
struct CZnSCRefText final : Message<TextChangedBody, "CZnSCRefText"> {
    void Execute() override;
};
struct CZnSCMaxPoker final : Message<BestHandBody, "CZnSCMaxPoker"> {
    void Execute() override;
};
struct CZnSCView final : Message<ProfileBody, "CZnSCView"> {
    void Execute() override;
};
struct CZnSCLvlInI final : Message<LevelRowsBody, "CZnSCLvlInI"> {
    void Execute() override;
};

// Table

struct CZnSCJnAll final : Message<JoinTableBody, "CZnSCJnAll"> {
    void Execute() override;
};
struct CZnSCJnRefAll final : Message<RefreshTableBody, "CZnSCJnRefAll"> {
    void Execute() override;
};
struct CZnSCJoinN final : Message<NewJoinBody, "CZnSCJoinN"> {
    void Execute() override;
};
struct CZnSCRvJoin final : Message<RemoveJoinBody, "CZnSCRvJoin"> {
    void Execute() override;
};
struct CZnSCJnFlag final : Message<JoinFlagsBody, "CZnSCJnFlag"> {
    void Execute() override;
};
struct CZnSCWillDeal final : Message<WillDealBody, "CZnSCWillDeal"> {
    void Execute() override;
};
struct CZnSCNewRnd final : Message<NewRoundBody, "CZnSCNewRnd"> {
    void Execute() override;
};
struct CZnSCPickTM final : Message<PickTimeBody, "CZnSCPickTM"> {
    void Execute() override;
};
struct CZnSCPick final : Message<PickedBody, "CZnSCPick"> {
    void Execute() override;
};
struct CZnSCPickAnti final : Message<FantasyPickedBody, "CZnSCPickAnti"> {
    void Execute() override;
};
struct CZnSCRndOver final : Message<RoundOverBody, "CZnSCRndOver"> {
    void Execute() override;
};
struct CZnSCUpAnte final : Message<AnteUpBody, "CZnSCUpAnte"> {
    void Execute() override;
};
struct CZnSCADDONTM final : Message<AddOnTimeBody, "CZnSCADDONTM"> {
    void Execute() override;
};
struct CZnSCReBuyOK final : Message<RebuyDoneBody, "CZnSCReBuyOK"> {
    void Execute() override;
};
struct CZnSCJnView final : Message<SpectatorsBody, "CZnSCJnView"> {
    void Execute() override;
};
struct CZnSCJnRefView final : Message<RefreshSpectatorsBody, "CZnSCJnRefView"> {
    void Execute() override;
};
struct CZnSCJnVNew final : Message<SpectatorCameBody, "CZnSCJnVNew"> {
    void Execute() override;
};
struct CZnSCJnVDel final : Message<SpectatorLeftBody, "CZnSCJnVDel"> {
    void Execute() override;
};
struct CZnSCTable final : Message<OwnTablesBody, "CZnSCTable"> {
    void Execute() override;
};
struct CZnSCDelTable final : Message<TableClosedBody, "CZnSCDelTable"> {
    void Execute() override;
};

// Lobby

struct CZnSCTopDT final : Message<TopListBody, "CZnSCTopDT"> {
    void Execute() override;
};
struct CZnSCTreat final : Message<VipTablesBody, "CZnSCTreat"> {
    void Execute() override;
};
struct CZnSCRoomA final : Message<RoomsBody, "CZnSCRoomA"> {
    void Execute() override;
};
struct CZnSCRoom final : Message<RoomBody, "CZnSCRoom"> {
    void Execute() override;
};
struct CZnSCIntAry final : Message<IntArrayBody, "CZnSCIntAry"> {
    void Execute() override;
};
struct CZnSCMyJn final : Message<PlayerTablesBody, "CZnSCMyJn"> {
    void Execute() override;
};

// Tournament

struct CZnSCChmpLst final : Message<SignUpsBody, "CZnSCChmpLst"> {
    void Execute() override;
};
struct CZnSCChampTip final : Message<ChampStartsSoonBody, "CZnSCChampTip"> {
    void Execute() override;
};
struct CZnSCChmpDetail final : Message<ChampDetailBody, "CZnSCChmpDetail"> {
    void Execute() override;
};
struct CZnSCChmpRank final : Message<ChampRankingBody, "CZnSCChmpRank"> {
    void Execute() override;
};
struct CZnSCTblInf final : Message<ChampTablesBody, "CZnSCTblInf"> {
    void Execute() override;
};
struct CZnSCChmpOver final : Message<ChampOverBody, "CZnSCChmpOver"> {
    void Execute() override;
};

// Community

struct CZnSCMails final : Message<MailsBody, "CZnSCMails"> {
    void Execute() override;
};
struct CZnSCMail final : Message<NewMailBody, "CZnSCMail"> {
    void Execute() override;
};
struct CZnSCMailRef final : Message<MailStatesBody, "CZnSCMailRef"> {
    void Execute() override;
};
struct CZnSCfriend final : Message<FriendChangedBody, "CZnSCfriend"> {
    void Execute() override;
};
struct CZnSCfriendA final : Message<FriendsBody, "CZnSCfriendA"> {
    void Execute() override;
};
struct CZnSCfndA final : Message<SearchResultsBody, "CZnSCfndA"> {
    void Execute() override;
};
struct CZnSCOffChat final : Message<OfflineChatBody, "CZnSCOffChat"> {
    void Execute() override;
};
struct CZnSCInJoin final : Message<TableInvitationBody, "CZnSCInJoin"> {
    void Execute() override;
};

// Shop

struct CZnSCPay final : Message<PayResultBody, "CZnSCPay"> {
    void Execute() override;
};
struct CZnSCBags final : Message<BagBody, "CZnSCBags"> {
    void Execute() override;
};
struct CZnSCUseBagItm final : Message<BagItemUsedBody, "CZnSCUseBagItm"> {
    void Execute() override;
};
struct CZnSCGoods final : Message<GoodsBody, "CZnSCGoods"> {
    void Execute() override;
};
struct CZnSCAddr final : Message<PostalAddressBody, "CZnSCAddr"> {
    void Execute() override;
};
struct CZnSCTaskInI final : Message<TaskRowsBody, "CZnSCTaskInI"> {
    void Execute() override;
};
struct CZnSCTaskArg final : Message<TaskProgressBody, "CZnSCTaskArg"> {
    void Execute() override;
};

// Without a handler

struct CZnSCReady final : Message<ReadyBody, "CZnSCReady"> {};
struct CZnSCKeyEr final : Message<KeyErrorBody, "CZnSCKeyEr"> {};
struct CZnSCHistory final : Message<HistoryBody, "CZnSCHistory"> {};
struct CZnSCBrdInI final : Message<BoardConfigBody, "CZnSCBrdInI"> {};
struct CZnSCChmpInI final : Message<ChampConfigBody, "CZnSCChmpInI"> {};
struct CZnSCChmpRateInI final : Message<PrizeShareConfigBody, "CZnSCChmpRateInI"> {};
struct CZnSCAnteUpInI final : Message<AnteConfigBody, "CZnSCAnteUpInI"> {};
struct CZnSCShopInI final : Message<ShopConfigBody, "CZnSCShopInI"> {};
struct CZnSCExchInI final : Message<ExchangeConfigBody, "CZnSCExchInI"> {};
struct CZnSCJoin final : Message<JoinBody, "CZnSCJoin"> {};
struct CZnSCJnStep final : Message<JoinStepBody, "CZnSCJnStep"> {};
struct CZnSCJnRefStep final : Message<RefreshStepBody, "CZnSCJnRefStep"> {};
struct CZnSCGift final : Message<GiftReceivedBody, "CZnSCGift"> {};
