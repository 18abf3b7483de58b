#pragma once

#include "GavoCtrl/GavoLayer.h"

/// A tab of the system settings. It is built from the current values each time that it is chosen.
class SettingsPage : public CZunLayer {
public:
    /// Sends what the player has changed here; false when that is nothing.
    virtual bool TryToPostToSever() = 0;

    void NtfEnterScene() override {}
    void NtfExitScene() override { SlideOut({x(), -height()}, 0.2f); }

protected:
    SettingsPage() {
        setSize({kDesignSize.width, 470});
        SetBlocked(false);
    }
};
