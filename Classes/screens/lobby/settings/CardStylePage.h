#pragma once

#include "screens/lobby/settings/SettingsPage.h"

class StyleRow;

/// The tab on which the player picks, and unlocks, the cards' face and back.
class CZunLyrSysetCard final : public SettingsPage {
public:
    static CZunLyrSysetCard* create() { return engine::create<CZunLyrSysetCard>(); }
    bool TryToPostToSever() override;

private:
    bool init() override;
    /// Sends the chosen back, if it is a new one.
    bool OnJudgeCard() const;
    /// Likewise the chosen face.
    bool OnJudgeCardBack() const;

    StyleRow* faces_ = nullptr;
    StyleRow* backs_ = nullptr;
};
