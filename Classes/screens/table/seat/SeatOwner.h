#pragma once

#include <cstdint>

#include "model/rules/SeatId.h"
#include "screens/table/screen/PickMessage.h"

class CZunJoin;
class CZunLyrRightCard;
class CZunLyrSeat;
class CZunTable;

/// What a seat needs from the table screen that holds it: the players it looks up, and what it tells the table as
/// its hand goes on. Everything else on the table screen is the screen's own business.
class SeatOwner {
public:
    virtual ~SeatOwner() = default;

    // Looking up, each null when there is none.

    virtual int32_t TableId() const = 0;
    virtual CZunTable* GetTable() const = 0;
    /// Null for a spectator.
    virtual CZunJoin* GetJoinSelf() const = 0;
    virtual CZunJoin* GetJoinInMe(int32_t accountId) const = 0;
    /// Whether this table is the one in sight.
    virtual bool IsActiveTBL() const = 0;
    virtual bool IsTableRest() const = 0;
    virtual bool IsCanRebuy() const = 0;
    virtual bool HasSettlement() const = 0;
    virtual CZunLyrRightCard& Counter() const = 0;

    // The deal and the own placement.

    virtual void SeatDealfinish(CZunLyrSeat& seat, const CZunJoin& join) = 0;
    /// The own hand's row shows only while it holds a street's cards.
    virtual void ShowMyHandCrdBkg(const CZunJoin* join) = 0;
    virtual PickLimit GetPickLimit() const = 0;
    virtual void SetPickLimit(PickLimit limit) = 0;
    virtual void ShowBTNSubmit(bool show) = 0;
    virtual void ShowBTNAutoPick(bool enable) = 0;
    /// The placement so far, which the server takes when the time runs out.
    virtual bool SubmitTempPickToServer() = 0;
    virtual void ShowBTNAnti(bool show) = 0;
    virtual void CreateAntiHandLyr() = 0;

    // Between two hands.

    virtual void NtfSelfReady() = 0;
    virtual void NtfRefDealProgress(int dealNumber) = 0;
    virtual void ResetQipai() = 0;
    virtual void RecvReqChampInf() = 0;
    virtual void CloseMidRestTimer() = 0;
    virtual void RefBottons() = 0;
    virtual void ShowAddonBtn(bool show) = 0;
    virtual void ShowRebuyBtn(bool show) = 0;
    /// Lights this table's switch button when it is out of sight and the player has cards to place.
    virtual void TryflashSwitch() = 0;
    virtual void ShowTuoCancelTips(bool show) = 0;

    // The end of a round.

    virtual void AddfinishAnimaJn(CZnSeatId seat, const CZunJoin& join) = 0;
    /// The scores show when the last seat has ended its effects.
    virtual void TryEnableScoreAima() = 0;

    // The player's head.

    virtual void OnClickPlayerIcon(CZnSeatId seat, int32_t accountId) = 0;
    virtual void ClosePlayerPopup() = 0;
    /// Closes the two chat panels; whether one was open.
    virtual bool CloseSomeLyr() = 0;
};
