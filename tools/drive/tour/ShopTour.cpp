/*
 * Shows the store, bag, gifts, rewards, avatars and tasks. Each stop first prepares what the
 * account owns or has done, then enters the hall, so the screens find it there. Glance does much
 * of the work: it shows the screen on top and pops it, leaving the one below ready for the next
 * step. Screens that are awkward to reach by taps are created directly and go through Glance just
 * the same.
 */
#include "config/Lookups.h"
#include "model/store/Records.h"
#include "screens/shop/bag/AddressEditor.h"
#include "screens/shop/bag/PrizeRecords.h"
#include "screens/shop/gift/GiftQuantity.h"
#include "screens/shop/rewards/LuckyDraw.h"
#include "screens/shop/rewards/RewardPopup.h"
#include "screens/shop/store/BuySuccess.h"
#include "screens/shop/store/ItemShop.h"
#include "screens/shop/tasks/InviteRewards.h"
#include "screens/shop/tasks/Tasks.h"
#include "stage/Screens.h"
#include "tools/drive/ShopSteps.h"
#include "tools/drive/Tour.h"
#include "tools/server/Player.h"

namespace drive {
namespace {

// Neither has a tag of its own.
void OpenAddressEditor() {
    PushScreen<CZunLyrAddr>(StageTag::PrizeClaim);
}
void OpenPrizeRecords() {
    PushScreen<CZunLyrExchange>(StageTag::PrizeClaim);
}

// The names are the keys for opening by name. CZunLyrItem is opened by its click handler rather
// than a create function, and the last two go through the wrappers above because they need a tag
// passed in.
const ScreenOpener kOpeners[] = {
    {"CZunLyrTask", CZunLyrTask::create},       {"CZunLyrReward", CZunLyrReward::create},
    {"CZunLyrCutGavo", CZunLyrCutGavo::create}, {"CZunLyrItemStoreBtn", CZunLyrItem::OnClickShow},
    {"CZunLyrAddr", OpenAddressEditor},         {"CZunLyrExchange", OpenPrizeRecords}};

/// Shows the screen that was just opened, and closes it.
void Glance(Tour& tour, const std::string& view) {
    // The first wait lets the screen settle before its picture, the second lets it go before the
    // next tap. PopLayer removes whatever is on top, so call this only with the screen to be
    // closed there; otherwise the screen beneath is lost.
    tour.Wait(0.7f);
    tour.Show(view);
    g_stage->PopLayer();
    tour.Wait(0.3f);
}

const TourStop kStore("shop-store", [](Tour& tour) {
    server::SetValue(tour.Server(), Me(tour), CZnVType::FantasyBeans, 1260);
    EnterHall(tour);
    OpenStore(tour);
    tour.Show("recharge");
    tour.Tap("道  具");
    tour.Show("items");
    OpenKeypad(tour);
    Glance(tour, "keypad");
    CZunLyrItem::OnClickShow();
    Glance(tour, "filter");
    tour.Tap("兑  换");
    tour.Show("exchange");
    tour.Tap("充  值");
    tour.TapPicture("coinPack2");
    tour.Await("充值成功");
    tour.Show("paid");
    tour.Tap("确定");
    Glance(tour, "success");
    // Opens the success dialog without a purchase, for the form that the coin pack bought above
    // does not give.
    CZunBuySuccess::create2(4, true);
    Glance(tour, "card-style");
});

const TourStop kBag("shop-bag", [](Tour& tour) {
    Me(tour).bag = {{item::kHorn, 3},        {item::kCoinBag, 12},  {item::kTablet, 1},
                    {item::kPhoneCredit, 1}, {item::kRedPacket, 2}, {item::kPrizeMoney, 1}};
    EnterHall(tour);
    OpenBag(tour);
    tour.Show("items");
    // The loop variable is a std::string, not auto, because two plain literals could not be joined
    // with +. Using "tablet" taps ImgItem/tablet and shows claim-tablet; Glance then closes the
    // claim, so that the bag is on top for the next prize.
    for (const std::string prize : {"tablet", "phoneCredit", "redPacket", "luckyCash"}) {
        UseItem(tour, "ImgItem/" + prize);
        Glance(tour, "claim-" + prize);
    }
    OpenAddressEditor();
    tour.Wait(0.1f);
    tour.Tap("省份");
    // Takes the first province from the configuration instead of a fixed name, so it follows the
    // data; the map must not be empty.
    tour.Tap(GetAddrProNameMap().begin()->second.name);
    Glance(tour, "address");
    OpenPrizeRecords();
    Glance(tour, "records");
});

const TourStop kGift("shop-gift", [](Tour& tour) {
    EnterHall(tour);
    OpenGiftScreen(tour);
    tour.TapPicture("ImgItem/flower");
    tour.Show("quantity", Topmost<CZunLyrGiftNumber>());
    tour.Tap("确   定");
    tour.Wait(3);
    tour.Show("items");
    tour.Tap("游戏币");
    OpenKeypad(tour);
    // The amount is typed while the keypad is open, and Glance closes it before the pack button is
    // tapped.
    PressKeys(tour, "2000");
    Glance(tour, "keypad");
    tour.Tap("打   包");
    tour.Wait(3);
    tour.Show("coins");
});

const TourStop kRewards("shop-rewards", [](Tour& tour) {
    // An untaken reward makes the calendar open by itself on entering the hall: the script awaits
    // it with no tap in between.
    server::SetFlag(tour.Server(), Me(tour), CAcf::DailyRewardTaken, false);
    server::SetValue(tour.Server(), Me(tour), CZnVType::LoginDays, 2);
    EnterHall(tour);
    tour.Await(StageTag::LoginCalendar);
    tour.Show("calendar");
    tour.Tap("立即领取");
    tour.Await([&] { return tour.IsOpen(StageTag::RewardPopup); });
    Glance(tour, "daily");
    // itemIds and itemCounts run in parallel, so each item has its count at the same index. This
    // popup is shown without Glance and is not popped here; only the two-second wait comes before
    // the next screen.
    CZunLyrGetItem::create2({.itemIds = {item::kAvatarCard, item::kTablet}, .itemCounts = {1, 1}, .coins = 8000});
    tour.Show("attachments");
    tour.Wait(2);
    OpenActivities(tour);
    Glance(tour, "activities");
    OpenGiftCode(tour);
    Glance(tour, "gift-code");
    CZunLyrCutGavo::create();
    Glance(tour, "lucky-draw");
});

const TourStop kProfile("shop-profile", [](Tour& tour) {
    Me(tour).bag[item::kAvatarCard] = 1;
    EnterHall(tour);
    OpenFantasyRewards(tour);
    tour.Show("beans");
    tour.Tap("梦幻奖励");
    tour.Show("awards");
    tour.Tap("兑  换");
    tour.Show("exchange");
    // Two dialogs are open, the exchange on top of the rewards, so two have to be closed.
    CloseDialog(tour);
    CloseDialog(tour);
    OpenPricedAvatars(tour);
    tour.TapPicture("ImgHead/head05");
    Glance(tour, "avatar-compact");
    // The same picture may be on screen more than once, and the last match is used. Its button is
    // found by offset: a centre at (300, 400) gives a tap at (300, 242).
    tour.Tap(FindPictures("ImgHead/head05").back()->worldBounds().center() - Point(0, 158));  // its button
    tour.Show("avatar");
    tour.Tap("购  买");
    Glance(tour, "avatar-unlocked");
});

const TourStop kTasks("shop-tasks", [](Tour& tour) {
    // Counts are keyed by task. Only task.11 also has a "taken" entry, so the list holds finished
    // tasks both with and without their reward collected.
    Me(tour).counts.insert(
        {{"task.1", 1}, {"task.2", 4}, {"task.11", 1}, {"task.11.taken", 1}, {"task.21", 1}, {"task.22", 1}});
    EnterHall(tour);
    CZunLyrTask::create();
    tour.Await(StageTag::Tasks);
    tour.Show("everyday");
    tour.Tap("梦  幻");
    Glance(tour, "fantasy");
    CZunLyrReward::create();
    Glance(tour, "invitations");
});

}  // namespace
}  // namespace drive
