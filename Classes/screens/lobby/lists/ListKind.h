/*
 * Gathers in one record per game the board types, server data set, pictures, waiting texts and
 * event names by which a table list works. TableList keeps a reference to its record and reads
 * from it instead of branching on the game.
 */
#pragma once

#include <string_view>

#include "config/records/BoardItem.h"
#include "protocol/wire/AccountRequests.h"

/// All in which the standard and the blood-battle table list differ.
struct ListKind {
    // Selects the levels of the first tab; vip selects both the levels and the open tables of the
    // second.
    CZnBrdType ordinary;
    CZnBrdType vip;
    DataSet vipTables;
    bool refreshesVipTab;  ///< Every half minute, back to all antes.
    std::string_view levelTable;
    std::string_view vipTable;
    std::string_view levelWait;
    float levelWaitSeconds;
    std::string_view vipWait;
    std::string_view levelUnknownTip;
    std::string_view vipGoneTip;
    std::string_view levelEvent;
    std::string_view vipEvent;
    std::string_view watchEvent;
};

// Lists hold this by reference, so it must outlive them, as a namespace-scope constant does.
inline constexpr ListKind kStandardList{
    .ordinary = CZnBrdType::Standard,
    .vip = CZnBrdType::StandardVip,
    .vipTables = DataSet::StandardVipTables,
    .refreshesVipTab = true,
    .levelTable = "BtnImg/bkg_paizhuobeijing02.png",
    .vipTable = "BtnImg/bkg_beijingVip.png",
    .levelWait = "正在准备牌桌 ...",
    .levelWaitSeconds = 5,
    .vipWait = "正在进入贵宾桌 ...",
    .levelUnknownTip = "{0x00FF00ERROR(bz)}",
    .vipGoneTip = "{0x00FF00贵宾桌已解散}",
    .levelEvent = "进标准牌桌",
    .vipEvent = "进启动贵宾桌",
    .watchEvent = "旁观标准牌桌",
};

// Without the half-minute refresh its VIP tab still renews itself, through TableList's RefMine and
// RefLayerGB.
inline constexpr ListKind kBloodList{
    .ordinary = CZnBrdType::Blood,
    .vip = CZnBrdType::BloodVip,
    .vipTables = DataSet::BloodVipTables,
    .refreshesVipTab = false,
    .levelTable = "BtnImg/imgTableRed.png",
    .vipTable = "BtnImg/imgTableRed.png",
    .levelWait = "正在准备血战牌桌 ...",
    .levelWaitSeconds = 10,
    .vipWait = "正在进入血战贵宾桌 ...",
    .levelUnknownTip = "{0x00FF00ERROR(xz)}",
    .vipGoneTip = "{0x00FF00血战贵宾桌已解散}",
    .levelEvent = "进血战牌桌",
    .vipEvent = "进启动血战贵宾",
    .watchEvent = "旁观血战牌桌",
};
