#pragma once

#include "stage/PopupLayer.h"

class SettingsPage;

/// The system, privacy and card-style tabs. What belongs to the account is sent when the player leaves its tab.
class CZunLyrSysetMain final : public PopupLayer {
public:
    static CZunLyrSysetMain* create();

    void NtfEnterScene() override { SetBlocked(false); }
    void NtfExitScene() override;
    /// Redraws the cards on the open tables.
    void RefMine() override;

private:
    enum class Tab { System, Privacy, CardStyle };

    bool init() override;
    void ShowTab(Tab tab);
    void OnClickPlaySet() { ShowTab(Tab::System); }
    void OnClickPrivacy() { ShowTab(Tab::Privacy); }
    void OnClickPlayCard() { ShowTab(Tab::CardStyle); }
    void CommitPage();
    void OnClickBack() override;

    Tab tab_ = Tab::System;
    SettingsPage* page_ = nullptr;
    bool syncing_ = false;  // something was sent
};
