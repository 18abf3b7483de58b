#pragma once

#include "GavoCtrl/GavoLayer.h"

/// The word that tells the player that he has won or lost the round. It removes itself, and takes no touches.
class CGavoEffects final : public CZunLayer {
public:
    /// "胜利" slams down and shines.
    static CGavoEffects* create();
    /// "失败" pops up and crumbles.
    static CGavoEffects* create2();

    void NtfExitScene() override { ExitWith(act::delay(0.2f)); }

private:
    bool init() override;
    void AddBurst();
    void AddSweep();
    void Crumble();
};
