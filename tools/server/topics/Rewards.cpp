// The daily login reward and gift codes.

#include <iterator>

#include "GavoUtil/Lookup.h"
#include "protocol/wire/ShopRequests.h"
#include "tools/server/Player.h"

namespace server {
namespace {

// Gives the daily reward straight into the bag and sends the contents of a gift code by mail, and
// in both cases leaves a mark on the account that stops a second claim.
struct GiftCode {
    std::string_view code;
    int32_t coins;
    ItemCount item;
};

constexpr std::array kGiftCodes{GiftCode{"GAVO", 10'000, {21, 5}}, GiftCode{"LUCKY888", 8'888, {11, 1}}};

void ClaimDailyReward(Server& server, Account& player, const ChangeValueBody& request) {
    if (request.change != ValueChange::ClaimDailyReward) return;
    const int64_t claimedDays = player.Value(CZnVType::LoginDays);
    if (player.Has(CAcf::DailyRewardTaken)) return server.Notify(player, "SignInTaken");

    if (claimedDays >= 0 && claimedDays < std::ssize(server.data.signIns)) {
        // The number of days claimed so far is the index of today's reward: 0 picks the first row,
        // 6 the seventh. The range check keeps the step inside the table.
        const CZnSignIn& reward = std::next(server.data.signIns.begin(), claimedDays)->second;
        GiveItem(server, player, reward.item, reward.count);
    }
    AddValue(server, player, CZnVType::LoginDays, 1);
    SetFlag(server, player, CAcf::DailyRewardTaken, true);
    server.Notify(player, "SignInDone");
}

void RedeemCode(Server& server, Account& player, const RedeemCodeBody& request) {
    const GiftCode* gift = FindBy(kGiftCodes, &GiftCode::code, request.code);
    // The code is recorded as it is tested: emplace fails if the key is there already. The key
    // starts with "code.", so the daily clearing of "today." counts leaves it alone.
    if (!gift || !player.counts.emplace("code." + request.code, 1).second) return server.Notify(player, "CodeInvalid");
    DeliverMail(server, player,
                {.sender = "Gavo牌室",
                 .title = "兑换礼包",
                 .body = "这是您兑换的礼包，请查收。",
                 .coins = gift->coins,
                 .items = {gift->item}});
    server.Notify(player, "CodeRedeemed");
}

const Topic kRewards("rewards", [](Server& server) {
    server.On(ClaimDailyReward);
    server.On(RedeemCode);
});

}  // namespace
}  // namespace server
