#pragma once

#include "stage/PopupLayer.h"

class CZnWaitND;
struct CZnSignIn;

/// The rewards for logging in on consecutive days. It stays until today's has been claimed.
class CZunLyrContinueLogin final : public PopupLayer {
public:
    CZunLyrContinueLogin() : PopupLayer(0.1f) {}
    static CZunLyrContinueLogin* create();

    /// The server has confirmed the claim.
    void RefReward();

private:
    enum Child { kClaim = 1000, kDays, kWait };

    bool init() override;
    void AddReward();
    void AddDay(const CZnSignIn& reward, int day, bool claimed, bool today);
    void OnClickGet();
    void OnGetFailed();

    Node* days_ = nullptr;
    int todays_item_ = -1;
    Weak<CZnWaitND> wait_;
};
