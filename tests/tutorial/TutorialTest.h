/*
 * Brings a new player to the welcome and measures what happens from there. Coins are read from the
 * client, while seat requests and value reports come from the server's record of what it received.
 */
#pragma once

#include <gmock/gmock.h>

#include "model/player/Player.h"
#include "protocol/wire/AccountRequests.h"
#include "protocol/wire/TableRequests.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/TableSteps.h"
#include "tools/drive/TutorialSteps.h"

namespace drive {

/// A new player, at the welcome.
class TutorialTest : public testing::Test, public Driver {
protected:
    void SetUp() override {
        // Prepare comes first, so that a subclass can change the account before the player
        // arrives. The coins are read last, as the base for CoinsGained.
        Prepare();
        ReachWelcome(*this);
        coins_ = g_pSelf->GetINT64(CZnVType::Coins);
    }
    virtual void Prepare() {}

    int64_t CoinsGained() const { return g_pSelf->GetINT64(CZnVType::Coins) - coins_; }
    size_t QuickStarts() { return Server().controls.Received<TakeSeatBody>().size(); }
    std::vector<ValueChange> Reports() {
        std::vector<ValueChange> changes;
        for (const auto& request : Server().controls.Received<ChangeValueBody>()) changes.push_back(request.change);
        return changes;
    }

private:
    int64_t coins_ = 0;
};

}  // namespace drive
