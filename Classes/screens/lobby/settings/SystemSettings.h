#pragma once

#include <array>

#include "stage/PopupLayer.h"

class CZunButton;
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
    enum Tab { kSystem, kPrivacy, kCardStyle, kTabCount };

    bool init() override;
    void AddTabs();
    void ShowTab(Tab tab);
    void CommitPage();
    void OnClickBack() override;

    std::array<CZunButton*, kTabCount> tabs_{};
    Tab tab_ = kSystem;
    SettingsPage* page_ = nullptr;
    bool syncing_ = false;  // something was sent
};
