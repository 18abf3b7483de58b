/*
 * Lets the player put together one gift of bag items and coins for a friend, and sends it as a
 * single request. A tapped item goes through the quantity pad to UpDateShowNum, while coins are
 * set in amount_ and enter the gift through OnClickPack. Both routes fill a slot in slots_ and
 * then have AddGiftIcon draw it. slots_ is what gets sent and slot_views_ is what is seen, so the
 * two have to change together. Until OnClickGive, packing and resetting touch just this screen.
 */
#include "screens/shop/gift/FriendGift.h"

#include <algorithm>
#include <limits>

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/TabStrip.h"
#include "GavoCtrl/input/Editor.h"
#include "GavoCtrl/scroll/ViewLR.h"
#include "GavoCtrl/text/Labels.h"
#include "config/Lookups.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "model/store/ViewedProfile.h"
#include "protocol/client/ShopSenders.h"
#include "screens/Screen.h"
#include "screens/shop/common/BalanceLine.h"
#include "screens/shop/common/ItemArt.h"
#include "screens/shop/gift/GiftQuantity.h"
#include "screens/shop/gift/Stepper.h"
#include "screens/shop/keypad/Keypad.h"

namespace {

constexpr float kFrameScale = 0.82f;
// Both pages lie on this rectangle. Positions written as a point less its origin are screen
// positions turned into page ones: (400, 400) becomes (279, 95).
constexpr Rect kPageRect{121, 305, 894, 155};
/// The sign is drawn within the digits, at half again their size.
constexpr LabelLook kSlotLabel{{5, -8}, {42, 2}, 0.75f};

// Returned as a pointer so that AddCoinPage can tell a configured minimum from the fallback in
// CoinMinimum.
const CZnKeyValue1* CoinMinimumKey() {
    return GetValueByKey("GIFT_GEM_LIMIT");
}

/// The smallest gift of coins, which is also the step of "+" and "-".
int CoinMinimum() {
    const CZnKeyValue1* key = CoinMinimumKey();
    return key ? key->number : 1'000'000;
}

const CZnItmInI* ItemInBag(int bagKey) {
    const CZnBagDB* entry = g_pDTMng->GetBagDB(bagKey);
    return entry ? entry->GetItmCfg() : nullptr;
}

CZunLayer* AddPage(CZunLayer* screen) {
    CZunLayer* page = screen->Add(CZunLayer::create(kPageRect.size)).At(kPageRect.origin).Z(10);
    page->SetBlocked(false);
    return page;
}

}  // namespace

CZunLyrfndGift* CZunLyrfndGift::create(int friendId) {
    // The friend is fixed when the screen is made, and OnClickGive addresses the gift with that
    // id.
    return KeepOrPushScreen<CZunLyrfndGift>(StageTag::FriendGift, friendId);
}

bool CZunLyrfndGift::init() {
    AddDialog("ImgTxt/txt_gift01.png");
    AddWell(this);
    for (const int y : {305, 145}) {
        Add(Picture("SmallImg/bkg_playgift01.png")).CornerAt(121, y).Z(3);
        Add(Picture("SmallImg/bkg_playgift01.png")).CornerAt(568, y).Z(3).FlipX();
    }
    coins_ = Add(engine::create<BalanceLine>(kCoinIcon, g_pSelf->GetINT64(CZnVType::Coins), BalanceLine::kGiftLook))
                 .At(115, 482)
                 .Z(10);
    Add(TabStrip::create(
            {{"道  具", {this, &CZunLyrfndGift::OnClickProp}}, {"游戏币", {this, &CZunLyrfndGift::OnClickMoney}}}))
        .At(440, 470)
        .Z(10);

    // Both pages are built before a tab is chosen, because ShowCoinPage changes the visibility of
    // the two at once.
    FullView();
    AddCoinPage();
    OnClickProp();
    AddSlots();
    AddMessageField();
    AddBlueButton(this, "重   置").At(320, 74).OnClick({this, &CZunLyrfndGift::ResetItem});
    AddOrangeButton(this, "赠   送").At(640, 74).OnClick({this, &CZunLyrfndGift::OnClickGive});
    return true;
}

void CZunLyrfndGift::AddSlots() {
    for (size_t i = 0; i < slot_views_.size(); ++i) {
        // Slot 0 stands at 202 and slot 1 at 372. The content is a separate group above the frame,
        // so it can be emptied while the frame stays.
        slot_views_[i] = {.frame = Add(Picture(kItemFramePicture)).At(202 + 170 * i, 216).Scale(kFrameScale).Z(5),
                          .content = Add(Group()).Z(40)};
    }
    // Our picture is a small gift sign that leads the words, not a plate behind them.
    Add(Picture("SmallImg/bkg_playgift04.png")).At(672, 262).Z(5);
    Add(OutlinedText("每次最多赠送三种道具哦！", 18, color::kWhite, color::kPlumOutline)).CornerAt(688, 250).Z(5);
}

void CZunLyrfndGift::AddMessageField() {
    Add(Picture("SmallImg/bkg_messagebox.png")).CornerAt(670, 204).Z(5);
    Add(Picture("SmallImg/bkg_messagebox.png")).CornerAt(670, 158).Z(5).FlipY();
    message_ = Add(CZunEditor::create("点击此处留言，最多30字哦！", Getfont(), 24)).Tag(kMessage).Z(10);
    message_->filter = {.maxCharacters = 30, .noPunctuation = true};
    message_->setAlignment(HAlign::Center, VAlign::Center);
    message_->SetEditRect({670, 158, 335, 90});
}

void CZunLyrfndGift::FullView() {
    item_page_ = AddPage(this);
    if (g_pDTMng->bag.empty()) {
        item_page_->Add(BoxedText("您还没有物品哦！", 30, {240, 50}, HAlign::Center))
            .At(Point(400, 400) - kPageRect.origin);
    }

    // Its tiles stand over the slots below.
    CZunViewLR* list = item_page_->Add(CZunViewLR::create({875, 145})).At(6, 7);
    for (const auto& [key, entry] : g_pDTMng->bag) {
        const CZnItmInI* item = entry.GetItmCfg();
        // An entry without a config record has no name or picture to show, and is left out of the
        // list.
        if (!item) continue;
        CZunCell* cell = CZunCell::create({170, 153});
        const Sprite* frame = cell->Add(Picture(kItemFramePicture)).CornerAt(0, -12).Scale(kFrameScale);
        cell->Add(Picture("ImgIcon/imgCoinRed.png")).At(60, 25);
        cell->Add(FramedPicture(*item)).At(frame->width() / 2 - 27, frame->height() / 2 - 20);
        cell->Add(OutlinedText(item->name, 13, color::kCream, color::kPlumOutline)).CenterAt(65, 17).Z(1);
        cell->Add(AddNumImg(entry.count, DigitStyle::Count)).At(103, 28, anchor::kBottom).Scale(0.5f).Z(1);
        Sprite* sign = cell->Add(Picture("ImgNum/N004_x.png")).Scale(0.85f).Z(1);
        Describe(sign).At(98 - sign->width(), 28, anchor::kBottom);
        // The tile holds the bag key and not the entry, so a tap after the bag has changed is
        // checked afresh in OnClickPresent.
        list->AddViewCell(Describe(cell).OnClick([this, bagKey = key] { OnClickPresent(bagKey); }));
    }
    list->NtfLayoutCell();
}

void CZunLyrfndGift::AddCoinPage() {
    coin_page_ = AddPage(this);
    const Stepper::Handlers handlers{.less = {this, &CZunLyrfndGift::OnClickCut},
                                     .more = {this, &CZunLyrfndGift::OnClickAdd},
                                     .typed = {this, &CZunLyrfndGift::ShowNum}};
    amount_field_ = coin_page_->Add(engine::create<Stepper>(Point(375, 135), handlers)).At(254, 95);
    // Without a configured minimum the sentence ends with no figure, though CoinMinimum still
    // applies 1,000,000.
    const std::string minimum = CoinMinimumKey() ? GavoNumTransfer(CoinMinimum()) : "";
    coin_page_->Add(PlainText("游戏币礼包的最小额度为" + minimum, 22, color::kSkyBlue))
        .At(Point(400, 375) - kPageRect.origin, anchor::kLowerLeft);
    AddOrangeButton(coin_page_, "打   包", {163, 50})
        .At(Point(484, 320) - kPageRect.origin)
        .OnClick({this, &CZunLyrfndGift::OnClickPack});
}

void CZunLyrfndGift::ShowCoinPage(bool shown) {
    coin_page_->setVisible(shown);
    item_page_->setVisible(!shown);
}

void CZunLyrfndGift::OnClickPresent(int bagKey) {
    if (!ItemInBag(bagKey)) return;
    // Tests whether there is a slot at all; slot 0 is a valid answer and passes. Asking now spares
    // the player a quantity that could not be placed.
    if (!slots_.GetEmpty(bagKey)) return ShowRedTip("已没法加更多道具了");
    FullSelectNum(bagKey);
}

void CZunLyrfndGift::FullSelectNum(int bagKey) {
    const auto confirmed = [this, bagKey](int count) { UpDateShowNum(bagKey, count); };
    Add(engine::create<CZunLyrGiftNumber>(confirmed)).Tag(kQuantity).Z(100).Priority(-1)->NtfEnterScene();
}

void CZunLyrfndGift::UpDateShowNum(int bagKey, int count) {
    const CZnItmInI* item = ItemInBag(bagKey);
    const std::optional<size_t> slot = slots_.GetEmpty(bagKey);
    // Asked again because the quantity pad was open in between: the item may have left the bag, or
    // the slot may have been taken.
    if (!item || !slot) return;
    slots_.AddItem(*slot, bagKey, count);
    AddGiftIcon(*slot, FramedPicture(*item), item->name, count);
}

void CZunLyrfndGift::AddGiftIcon(size_t slot, Node* picture, std::string_view name, int count) {
    const auto& [frame, content] = slot_views_[slot];
    // Slot 0 gives 170, so its picture comes to rest at 195 and its label at 188; slot 1 gives
    // 340, 365 and 358.
    const auto left = 170 * static_cast<float>(slot + 1);
    // Clears what the slot showed before, so that filling it again does not stack pictures.
    content->removeAllChildren();
    // The picture fades in for 1 second at a common starting point, then takes half a second to
    // reach its slot.
    AddTo(content, picture)
        .At(520, 310)
        .Opacity(0)
        .Run(act::fadeIn(1))
        .Run(act::sequence({act::delay(1), act::moveTo(0.5f, {left + 25, 225})}));
    frame->runAction(
        act::sequence({act::delay(1.5f), act::scaleTo(0.1f, 0.9f), act::delay(0.1f), act::scaleTo(0.1f, kFrameScale)}));
    // What is given away is shown to the last coin.
    AddTo(content, ItemLabel(name, count, true, kSlotLabel))
        .At(left + 18, 178)
        .Hidden()
        .Run(act::sequence({act::delay(2.7f), act::show()}));
}

// Typed and stepped amounts both come through here, which keeps amount_ and the field alike. A
// typed amount is not raised to the minimum; OnClickPack turns it down if it is too small.
void CZunLyrfndGift::ShowNum(int amount) {
    amount_ = amount;
    amount_field_->Show(amount);
}

void CZunLyrfndGift::StepCoins(int direction) {
    if (amount_ > CZunLyrCounter::kLargestNumber) return;
    // Reckoned in 64 bits, so that a step cannot overflow before the clamp brings it back into the
    // range of int. With a minimum of 1,000,000, "-" takes 2,000,000 to 1,000,000 and then stays
    // there, and "+" takes 0 to 1,000,000.
    const int64_t stepped = amount_ + int64_t{direction} * CoinMinimum();
    ShowNum(static_cast<int>(std::clamp<int64_t>(stepped, CoinMinimum(), std::numeric_limits<int>::max())));
}

void CZunLyrfndGift::OnClickPack() {
    const std::optional<size_t> slot = slots_.GetEmpty(GiftSlots::kCoins);
    // An amount that is too small is reported before a lack of slots, and the balance is tested
    // last, as it opens the payment box instead of a tip.
    if (amount_ < CoinMinimum()) return ShowRedTip("送出的游戏币太少，打包失败");
    if (!slot) return ShowRedTip("已没法赠送道具了");
    if (amount_ > g_pSelf->GetINT64(CZnVType::Coins)) return g_stage->ShowPayMsgBox();

    slots_.AddItem(*slot, GiftSlots::kCoins, amount_);
    AddGiftIcon(*slot, Picture(kCoinPilePicture), "Gavo币", amount_);
    RefDynamicValue();
}

void CZunLyrfndGift::RefDynamicValue() {
    // The pill shows what would be left: with 5,000,000 owned and 2,000,000 packed it spins to
    // 3,000,000. The player's own balance is not changed.
    coins_->ChangeMoneyAction(g_pSelf->GetINT64(CZnVType::Coins) - slots_.GetItemCount(GiftSlots::kCoins));
}

void CZunLyrfndGift::ResetItem() {
    if (slots_.FilledCount() == 0) ShowRedTip("您没有选择道具哦！");
    // Runs even after the tip about an empty choice. The slots and their pictures are cleared
    // together, and the pill goes back to the full balance; amount_ and the message stay as they
    // were.
    slots_ = {};
    for (const SlotView& view : slot_views_) view.content->removeAllChildren();
    RefDynamicValue();
}

void CZunLyrfndGift::OnClickGive() {
    // Checked before the gift is built, so a refused message leaves the screen open with its slots
    // intact for another try.
    if (HaveShildWords(message_->GetText())) return ShowRedTip("输入内容含有不合法字符，请重新输入");
    SendGiftBody gift = slots_.ToGift(friend_id_);
    gift.message = message_->GetText();
    CZnCSGift::PostToSever(std::move(gift));
    Close();
}

void CZunLyrfndGift::ConfirmCoinGift() const {
    // The nickname in the question comes from the viewed profile, so without one no question is
    // asked.
    if (!g_ViewDT) return;
    const std::string question = "确认要赠予" + Verbatim(g_ViewDT->nickname) + "/" + std::to_string(amount_) + "金币？";
    ShowQuestion(question, {"确定"}, {"取消"})->SetTitleW("赠予好友金币");
}
