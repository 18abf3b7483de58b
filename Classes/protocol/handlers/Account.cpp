#include <algorithm>

#include "GavoUtil/Log.h"
#include "GavoUtil/text/Calendar.h"
#include "config/TableMng.h"
#include "model/flow/Notifications.h"
#include "model/player/Player.h"
#include "model/player/ValueWatch.h"
#include "model/store/ViewedProfile.h"
#include "net/Connection.h"
#include "protocol/ServerMessages.h"
#include "screens/lobby/hall/BottomBar.h"
#include "screens/lobby/hall/Hall.h"
#include "screens/lobby/profile/PlayerCard.h"
#include "screens/lobby/profile/ViewPlayer.h"
#include "stage/Stage.h"
#include "stage/prompts/Tips.h"

void CZnSCAccept::Execute() {
    ZunDebugLogA(CZnLogLvl::Info, "----> Accept::Execute()\n");
    if (g_GmNet2) g_GmNet2->OnRecvAccept(true);
}

void CZnSCHeart::Execute() {
    if (g_GmNet2) g_GmNet2->NtfRcvBeat();
}

void CZnSCWait::Execute() {
    if (g_stage) g_stage->RecvWaitMsg(body.position, body.length);
}

void CZnSCShut::Execute() {
    if (body.seconds >= kSecondsPerMinute) {
        NtfShowTipA(kTipSeconds, "服务器将在{0xFF0000%d分钟}后关闭", body.seconds / kSecondsPerMinute);
    } else if (body.seconds > 0) {
        NtfShowTipA(kTipSeconds, "服务器将在{0xFF0000%d秒}后关闭", body.seconds);
    } else if (g_stage) {
        g_stage->RecvSvrShutdown();
    }
}

void CZnSCNtf::Execute() {
    NtfAddArg(body);
}

void CZnSCNtfEx::Execute() {
    NtfAddArg(body);
}

void CZnSCMulTip::Execute() {
    g_TableMng->tips.insert(g_TableMng->tips.end(), body.items.begin(), body.items.end());
}

void CZnSCTip::Execute() {
    g_TableMng->tips.insert(g_TableMng->tips.begin(), body.text);
    if (g_stage) g_stage->ResetRoll();
}

void CZnSCPropDT::Execute() {
    for (const auto& [value, kind] : body.items) {
        g_pSelf->SetValue(kind, value);
        NtfCallPropDTProc(kind, value);
    }
}

void CZnSCEnterDT::Execute() {
    g_pSelf->nickname = body.nickname.Str();
    g_pSelf->signature = body.signature.Str();
}

void CZnSCRefText::Execute() {
    if (body.kind == PlayerTextKind::Nickname) {
        g_pSelf->nickname = body.text.Str();
        if (auto* hall = CZunLyrMain::Find()) hall->Bar().RefNick();
        if (auto* card = CZunLyrUserInfo::Find()) card->RefNickName();
    } else if (body.kind == PlayerTextKind::Signature) {
        g_pSelf->signature = body.text.Str();
    }
}

void CZnSCMaxPoker::Execute() {
    g_pSelf->bestHand.clear();
    for (const CZnCrdDT& card : body.items) g_pSelf->bestHand.push_back(card.GetCard());
}

void CZnSCView::Execute() {
    *g_ViewDT = {.coins = body.coins,
                 .accountId = body.accountId,
                 .iconId = body.iconId,
                 .accountFlags = body.accountFlags,
                 .gamesPlayed = body.gamesPlayed,
                 .level = body.level,
                 .experience = body.experience,
                 .bestWin = body.bestWin,
                 .bestHandScore = body.bestHandScore,
                 .fantasyCount = body.fantasyCount,
                 .fantasyStreak = body.fantasyStreak,
                 .bracelets = body.bracelets,
                 .nickname = body.nickname.Str(),
                 .signature = body.signature.Str()};
    std::ranges::transform(body.bestHand, g_ViewDT->bestHand.begin(), &CZnCrdDT::GetCard);
    NtfShowViewInfo(body.accountId);
}

void CZnSCLvlInI::Execute() {
    for (const LevelRow& row : body.items) {
        g_TableMng->levels[row.level] = {
            .lvl = row.level, .award = row.award, .lvlUpFp = row.levelUpPoints, .returnRate = row.returnRate};
    }
}
