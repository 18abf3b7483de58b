// Ties the connection to the game.

#include "model/flow/Machine.h"
#include "model/player/Player.h"
#include "net/Connection.h"
#include "platform/account/GameAccount.h"
#include "platform/shell/Application.h"
#include "stage/prompts/Wait.h"

namespace {

class GameLinkOwner final : public LinkOwner {
public:
    std::string AccountName() const override { return g_GmAcc->Name(); }
    int NetKey() const override { return GetNetKEY(); }
    bool IsInGame() const override { return g_in_gm; }
    void ShowWait(const std::string& text) override { NtfBeginWait(text); }
    void OnResumed() override { OnWakeupCall(true); }
};

}  // namespace

void CreateClientNet() {
    static GameLinkOwner owner;
    g_GmNet2 = std::make_unique<CZunNetAsio2>(owner);
    g_GmNet2->GenSvrList();
}
