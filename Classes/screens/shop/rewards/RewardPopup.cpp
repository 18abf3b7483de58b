/*
 * Opens an empty popup, fills it with pictures of what was received, sends them to the corner and
 * closes itself on a timer. A single item takes one fixed flight; a mail's contents are first
 * gathered by slot and then sent off in a staggered row. The closing times are worked out by hand
 * from the flight times, so the two must be changed together.
 */
#include "screens/shop/rewards/RewardPopup.h"

#include "config/Lookups.h"
#include "model/store/Records.h"
#include "screens/Screen.h"
#include "screens/shop/common/ItemArt.h"

namespace {

constexpr Point kCorner{80, 80};
constexpr float kSlotWidth = 120;

Action FlyAway(float delay, float seconds) {
    return act::sequence(
        {act::delay(delay), act::parallel({act::moveTo(seconds, kCorner), act::scaleTo(seconds, 0.01f)})});
}

}  // namespace

CZunLyrGetItem* CZunLyrGetItem::create(int itemId) {
    auto* popup = OpenScreen<CZunLyrGetItem>(StageTag::RewardPopup);
    popup->InitSignItem(itemId);
    return popup;
}

CZunLyrGetItem* CZunLyrGetItem::create2(const CZnMailDB& mail) {
    auto* popup = OpenScreen<CZunLyrGetItem>(StageTag::RewardPopup);
    popup->InitGetItem(mail);
    return popup;
}

void CZunLyrGetItem::InitSignItem(int itemId) {
    const CZnItmInI* item = GetItmInI(itemId);
    if (!item) return;
    if (const std::string file = item->GetIcon(); !file.empty()) Add(Picture(file)).Centered().Z(10).Run(FlyAway(1, 1));
    // One second of waiting and one of flight: the popup closes just as the picture arrives.
    CloseAfter(2);
}

void CZunLyrGetItem::InitGetItem(const CZnMailDB& mail) {
    std::map<size_t, Node*> pictures;
    for (size_t slot = 0; slot < CZnMailDB::kSlotCount; ++slot) {
        const CZnItmInI* item = GetItmInI(mail.itemIds[slot]);
        if (!item) continue;
        if (item->GetIcon().empty()) return;
        // Prizes have large pictures.
        pictures[slot] = Describe(Picture(item->GetIcon())).Scale(IsPrize(item->type) ? 0.58f : 1);
    }
    // Coins have no slot of their own and borrow an empty one; when there is none, no coin picture
    // is shown.
    if (const auto slot = mail.GetEmpty(); slot && mail.coins > 0) pictures[*slot] = Picture(kCoinPilePicture);
    ItemsMoveTo(pictures);
}

void CZunLyrGetItem::ItemsMoveTo(const std::map<size_t, Node*>& pictures) {
    const auto count = static_cast<float>(pictures.size());
    // With three pictures the first stands 120 left of the centre, so slots 0, 1 and 2 fall at
    // -120, 0 and +120.
    const Point first = size().center() - Point((count - 1) * kSlotWidth / 2, 0);
    for (const auto& [slot, picture] : pictures) {
        const auto place = static_cast<float>(slot);
        Add(picture).At(first + Point(place * kSlotWidth, 0)).Z(20).Run(FlyAway(0.5f + 0.1f * place, 0.5f));
    }
    // With slots 0 to 2 filled, the last picture leaves at 0.7 and lands at 1.2 seconds; closing
    // at 1.6 leaves a short pause.
    CloseAfter(1.3f + 0.1f * count);
}
