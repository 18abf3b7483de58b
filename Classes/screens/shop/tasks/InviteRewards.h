#pragma once

#include "stage/PopupLayer.h"

struct CZnTaskInI;

/// The rewards for inviting friends, and the buttons that send an invitation.
class CZunLyrReward final : public PopupLayer {
public:
    CZunLyrReward() : PopupLayer(kNoPop) {}
    static CZunLyrReward* create();

private:
    bool init() override;
    void AddReword(const CZnTaskInI& tier, int index, bool locked);
    void AddInviteButtons();
};
