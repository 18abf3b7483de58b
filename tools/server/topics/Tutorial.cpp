// The end of the tutorial. Only a player for whom it is still pending earns its reward.

#include "protocol/wire/AccountRequests.h"
#include "tools/server/Player.h"

namespace server {
namespace {

/// The tutorial's screens promise this sum.
constexpr int64_t kReward = 300;

void EndTutorial(Server& server, Account& player, const ChangeValueBody& request) {
    const bool completed = request.change == ValueChange::TutorialCompleted;
    if (!completed && request.change != ValueChange::TutorialTestAbandoned) return;
    if (!player.Has(CAcf::TutorialPending)) return;
    SetFlag(server, player, CAcf::TutorialPending, false);
    if (!completed) return;
    AddValue(server, player, CZnVType::Coins, kReward);
    server.Notify(player, "TutorialReward", kReward);
}

const Topic kTutorial("tutorial", [](Server& server) { server.On(EndTutorial); });

}  // namespace
}  // namespace server
