#pragma once

// The two tabs of the system settings that are rows of switches.

#include "model/rules/PlayerEnums.h"
#include "screens/lobby/settings/SettingsPage.h"

/// Music, effects, four-colour cards and automatic seating.
class CZunLyrSyset final : public SettingsPage {
public:
    static CZunLyrSyset* create() { return engine::create<CZunLyrSyset>(); }
    bool TryToPostToSever() override;

private:
    bool init() override;

    AccountFlags flags_;  // as the player wants them
};

/// What the player refuses other players.
class CZunLyrYinsiSet final : public SettingsPage {
public:
    static CZunLyrYinsiSet* create() { return engine::create<CZunLyrYinsiSet>(); }
    bool TryToPostToSever() override;

private:
    bool init() override;

    AccountFlags flags_;  // as the player wants them
};
