#include "protocol/Registry.h"

#include "GavoUtil/Log.h"
#include "protocol/ServerMessages.h"
#include "protocol/client/RelayedSenders.h"

namespace {

using CZnChatWGen = Factory<CMsgChatW>;
using CZnChatBGen = Factory<CMsgChatB>;
using CZnMsgFileGen = Factory<CZnMsgFile>;
using CZnMsgUseItemGen = Factory<CZnMsgUseItem>;
using CZnPickUpGen = Factory<CMsgPickUp>;
using CZnChatFrndGen = Factory<CMsgChaFrnd>;
using CZnSCHeartGen = Factory<CZnSCHeart>;
using CZnSCAcceptGen = Factory<CZnSCAccept>;
using CZnSCPayGen = Factory<CZnSCPay>;
using CZnSCWaitGen = Factory<CZnSCWait>;
using CZnSCKeyErGen = Factory<CZnSCKeyEr>;
using CZnSCNtfGen = Factory<CZnSCNtf>;
using CZnSCNtfExGen = Factory<CZnSCNtfEx>;
using CZnSCPropDTGen = Factory<CZnSCPropDT>;
using CZnSCEnterDTGen = Factory<CZnSCEnterDT>;
using CZnSCTopDTGen = Factory<CZnSCTopDT>;
using CZnSCJnAllGen = Factory<CZnSCJnAll>;
using CZnSCJnRefAllGen = Factory<CZnSCJnRefAll>;
using CZnSCJoinNGen = Factory<CZnSCJoinN>;
using CZnSCPickGen = Factory<CZnSCPick>;
using CZnSCRndOverGen = Factory<CZnSCRndOver>;
using CZnSCViewGen = Factory<CZnSCView>;
using CZnSCPickTMGen = Factory<CZnSCPickTM>;
using CZnSCRvJoinGen = Factory<CZnSCRvJoin>;
using CZnSCNewRndGen = Factory<CZnSCNewRnd>;
using CZnSCReadyGen = Factory<CZnSCReady>;
using CZnSCPickAntiGen = Factory<CZnSCPickAnti>;
using CZnSCJnFlagGen = Factory<CZnSCJnFlag>;
using CZnSCBrdInIGen = Factory<CZnSCBrdInI>;
using CZnSCChmpLstGen = Factory<CZnSCChmpLst>;
using CZnSCUpAnteGen = Factory<CZnSCUpAnte>;
using CZnSCADDONGen = Factory<CZnSCADDONTM>;
using CZnSCReBuyOKGen = Factory<CZnSCReBuyOK>;
using CZnSCChmpTipGen = Factory<CZnSCChampTip>;
using CZnSCChmpInIGen = Factory<CZnSCChmpInI>;
using CZnSCChmpRateInIGen = Factory<CZnSCChmpRateInI>;
using CZnSCAnteUpInIGen = Factory<CZnSCAnteUpInI>;
using CZnSCTableGen = Factory<CZnSCTable>;
using CZnSCDelTableGen = Factory<CZnSCDelTable>;
using CZnSCChmpOverGen = Factory<CZnSCChmpOver>;
using CZnSCChmpRnkGen = Factory<CZnSCChmpRank>;
using CZnSCChmpDetailGen = Factory<CZnSCChmpDetail>;
using CZnSCHisGen = Factory<CZnSCHistory>;
using CZnSCMaxPokerGen = Factory<CZnSCMaxPoker>;
using CZnSCMailsGen = Factory<CZnSCMails>;
using CZnSCMailGen = Factory<CZnSCMail>;
using CZnSCfriendAGen = Factory<CZnSCfriendA>;
using CZnSCfrindGen = Factory<CZnSCfriend>;
using CZnSCTreatGen = Factory<CZnSCTreat>;
using CZnSCShutGen = Factory<CZnSCShut>;
using CZnSCTblInfGen = Factory<CZnSCTblInf>;
using CZnSCfndAGen = Factory<CZnSCfndA>;
using CZnSCTaskInIGen = Factory<CZnSCTaskInI>;
using CZnSCTaskArgGen = Factory<CZnSCTaskArg>;
using CZnSCMailRefGen = Factory<CZnSCMailRef>;
using CZnSCBagsGen = Factory<CZnSCBags>;
using CZnSShopInIGen = Factory<CZnSCShopInI>;
using CZnSCMulTipGen = Factory<CZnSCMulTip>;
using CZnSCTipGen = Factory<CZnSCTip>;
using CZnSExchINIGen = Factory<CZnSCExchInI>;
using CZnSLvlINIGen = Factory<CZnSCLvlInI>;
using CZnSCRomAGen = Factory<CZnSCRoomA>;
using CZnSCRomGen = Factory<CZnSCRoom>;
using CZnSCRefTextGen = Factory<CZnSCRefText>;
using CZnSCUseBagItmGen = Factory<CZnSCUseBagItm>;
using CZnSCIntAryGen = Factory<CZnSCIntAry>;
using CZnSCOffChatGen = Factory<CZnSCOffChat>;
using CZnSCInJoinGen = Factory<CZnSCInJoin>;
using CZnSCWillDGen = Factory<CZnSCWillDeal>;
using CZnSCJnViewGen = Factory<CZnSCJnView>;
using CZnSCJJnVNewGen = Factory<CZnSCJnVNew>;
using CZnSCJJnVDelGen = Factory<CZnSCJnVDel>;
using CZnSCJnRefViewGen = Factory<CZnSCJnRefView>;
using CZnSCAddrGen = Factory<CZnSCAddr>;
using CZnSCGoodsGen = Factory<CZnSCGoods>;
using CZnSCMyJnGen = Factory<CZnSCMyJn>;

template <class... Factories>
void Register(CZunGenMng& registry) {
    static_assert(sizeof...(Factories) == ServerBodies::kCount, "Every body that the client decodes has a factory");
    (registry.RegPacketGen(std::make_unique<Factories>()), ...);
}

}  // namespace

void CZunGenMng::RegPacketGen(std::unique_ptr<CZunPacketGen> factory) {
    const int32_t id = factory->GetPacketID();
    factories_[id] = std::move(factory);
}

std::unique_ptr<CZunPacket> CZunGenMng::CreatePacket(int32_t id) const {
    const auto factory = factories_.find(id);
    return factory == factories_.end() ? nullptr : factory->second->CreatePacket();
}

void NtfRegMsgGen(CZunGenMng& registry) {
    ZunDebugLogA(CZnLogLvl::Info, "----> Begin Reg Msg Factory, ...\n");
    Register<CZnChatWGen, CZnChatBGen, CZnMsgFileGen, CZnMsgUseItemGen, CZnPickUpGen, CZnChatFrndGen, CZnSCHeartGen,
             CZnSCAcceptGen, CZnSCPayGen, CZnSCWaitGen, CZnSCKeyErGen, CZnSCNtfGen, CZnSCNtfExGen, CZnSCPropDTGen,
             CZnSCEnterDTGen, CZnSCTopDTGen, CZnSCJnAllGen, CZnSCJnRefAllGen, CZnSCJoinNGen, CZnSCPickGen,
             CZnSCRndOverGen, CZnSCViewGen, CZnSCPickTMGen, CZnSCRvJoinGen, CZnSCNewRndGen, CZnSCReadyGen,
             CZnSCPickAntiGen, CZnSCJnFlagGen, CZnSCBrdInIGen, CZnSCChmpLstGen, CZnSCUpAnteGen, CZnSCADDONGen,
             CZnSCReBuyOKGen, CZnSCChmpTipGen, CZnSCChmpInIGen, CZnSCChmpRateInIGen, CZnSCAnteUpInIGen, CZnSCTableGen,
             CZnSCDelTableGen, CZnSCChmpOverGen, CZnSCChmpRnkGen, CZnSCChmpDetailGen, CZnSCHisGen, CZnSCMaxPokerGen,
             CZnSCMailsGen, CZnSCMailGen, CZnSCfriendAGen, CZnSCfrindGen, CZnSCTreatGen, CZnSCShutGen, CZnSCTblInfGen,
             CZnSCfndAGen, CZnSCTaskInIGen, CZnSCTaskArgGen, CZnSCMailRefGen, CZnSCBagsGen, CZnSShopInIGen,
             CZnSCMulTipGen, CZnSCTipGen, CZnSExchINIGen, CZnSLvlINIGen, CZnSCRomAGen, CZnSCRomGen, CZnSCRefTextGen,
             CZnSCUseBagItmGen, CZnSCIntAryGen, CZnSCOffChatGen, CZnSCInJoinGen, CZnSCWillDGen, CZnSCJnViewGen,
             CZnSCJJnVNewGen, CZnSCJJnVDelGen, CZnSCJnRefViewGen, CZnSCAddrGen, CZnSCGoodsGen, CZnSCMyJnGen>(registry);
    ZunDebugLogA(CZnLogLvl::Info, "----> End Reg Msg Factory\n");
}
