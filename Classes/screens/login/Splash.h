#pragma once

#include "screens/Screen.h"

/// The opening: a white screen, then the logo's animation, then the login state.
class CZunLyrStart final : public CZunLayer {
public:
    /// It stands on the root outside the stack.
    static CZunLyrStart* create();

private:
    bool init() override;
    void WhiteFideIn();
    void NtfShowLogo();
    void DelayedSound();
    void OnDelayOverCall();
    void OnFadeOutCall();
};
