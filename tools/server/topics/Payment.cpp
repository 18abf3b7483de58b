// Test purchases of coin packs. No money is involved, so every one is credited.

#include "GavoUtil/FindIn.h"
#include "protocol/wire/ShopMessages.h"
#include "tools/server/Player.h"

namespace server {
namespace {

void Credit(Server& server, const Payment& payment) {
    Account* player = server.accounts.FindByLogin(payment.login);
    if (!player || !player->HasRole()) return;
    PayResultBody outcome{.payId = payment.pack, .result = PayResult::Failed};
    if (const CZnGemExch* pack = FindIn(server.data.coinPacks, payment.pack)) {
        AddValue(server, *player, CZnVType::Coins, pack->gems);
        outcome.coinsGained = pack->gems;
        outcome.result = PayResult::Paid;
    }
    server.Send(*player, outcome);
}

const Topic kPayment("payment", [](Server& server) { server.paid.Listen(Credit); });

}  // namespace
}  // namespace server
