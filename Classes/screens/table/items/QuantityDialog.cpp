/*
 * Lets the player choose how many pieces of an item to buy, with plus and minus buttons or a
 * keypad, and shows the total price. Changes to the quantity go through SetQuantity, which keeps
 * the number and both texts in step; the limits are checked by its callers beforehand. Confirming
 * only passes the quantity to the handler given at creation, and the dialog sends nothing itself.
 */
#include "screens/table/items/QuantityDialog.h"

#include <algorithm>

#include "GavoCtrl/Fittings.h"
#include "config/Lookups.h"
#include "model/player/Player.h"
#include "screens/Screen.h"
#include "screens/shop/keypad/Keypad.h"

namespace {

constexpr Color kInk = color::kSkyBlue;
constexpr std::string_view kTooMany = "亲，只能购买这么多了";

// Never negative, so the division in UpDateGiftNum cannot give a quantity below zero.
int64_t Coins() {
    return std::max<int64_t>(g_pSelf->GetINT64(CZnVType::Coins), 0);
}

}  // namespace

CZunLyrBuyItemNumber* CZunLyrBuyItemNumber::create(int itemId, Handler onConfirm) {
    return KeepOrPushScreen<CZunLyrBuyItemNumber>(StageTag::ItemQuantity, itemId, std::move(onConfirm));
}

bool CZunLyrBuyItemNumber::init() {
    AddDimmer();
    const Sprite* frame = Add(Picture("SmallImg/bkgShurukuang.png")).Centered().Z(10);
    Add(Picture("SmallImg/img_playchat_line05.png")).At(568, 295).Stretch({frame->width() - 6, 2}).Z(10);
    Add(PlainText("请输入您要购买的数量", 22, kInk)).At(560, 432).Z(100);
    Add(Picture("SmallImg/bkg_playgift_text01.png")).CornerAt(436, 359).Z(10);
    quantity_text_ = Add(BoxedText("", 32, {255, 46}, HAlign::Center)).CornerAt(430, 360).Z(100);
    Add(Picture("SmallImg/bkg_playStore03.png")).At(568, 326).Z(15);
    Add(PlainText("总价格为：", 22, kInk)).At(518, 326).Z(16);
    total_text_ =
        Add(BoxedText("", 22, {120, 40}, HAlign::Center, VAlign::Center, kInk)).At(618, 326, anchor::kCenter).Z(16);
    AddButtons();
    // Only after both text nodes exist, since it writes to them at once.
    SetQuantity(1);
    return true;
}

void CZunLyrBuyItemNumber::AddButtons() {
    using Self = CZunLyrBuyItemNumber;
    Add(BlueButton()).At(333, 205).Z(100).Caption("取   消").OnClick({this, &Self::Close});
    Add(Button("BtnImg/btnActivity.png"))
        .At(635, 205)
        .Z(100)
        .Caption("确   定", 24, color::kOrangeOutline)
        .OnClick({this, &Self::OnClickOk});
    Add(Button("BtnImg/btn_addnum.png")).At(693, 354).Z(100).OnClick({this, &Self::OnClickNumAdd});
    Add(Button("BtnImg/btn_addnum01.png")).At(375, 354).Z(100).OnClick({this, &Self::OnClickNumCut});
    // A button without a picture over the number field, above the text, so touching the number
    // opens the keypad.
    Add(Button(Size(255, 48))).At(436, 350).Z(120).OnClick({this, &Self::OnClickShowCounter});
}

// Computed in 64 bits, so a high price times 999 does not overflow. An unknown item costs 0, which
// is why callers that compare with the coins look the item up first.
int64_t CZunLyrBuyItemNumber::PriceOf(int quantity) const {
    const CZnIntActItemInI* item = GetIntActItemInI(item_id_);
    return item ? int64_t{item->price} * quantity : 0;
}

// Stores the value without checking it.
void CZunLyrBuyItemNumber::SetQuantity(int quantity) {
    quantity_ = quantity;
    quantity_text_->SetTextValueW(GavoToString(quantity));
    total_text_->SetTextValueW(GavoNumTransfer(PriceOf(quantity)));
}

// An amount over the limit becomes kMostPieces. One that is too dear becomes what the coins cover:
// at a price of 300 with 1000 coins, 5 pieces would cost 1500, so 1000 / 300 leaves 3.
void CZunLyrBuyItemNumber::UpDateGiftNum(int value) {
    if (!GetIntActItemInI(item_id_)) return ShowRedTip("道具不存在");
    int quantity = value;
    if (value > kMostPieces) {
        ShowRedTip(kTooMany);
        quantity = kMostPieces;
    } else if (PriceOf(value) > Coins()) {
        g_stage->ShowPayMsgBox();
        // PriceOf(1) cannot be 0 here, because a price of 0 would never exceed the coins. The
        // result is below the value entered, so it fits an int.
        quantity = static_cast<int>(Coins() / PriceOf(1));
    }
    // The keypad still holds the number as typed, so it is told only when that was changed.
    if (quantity != value) CZunLyrCounter::WriteBack(quantity);
    SetQuantity(quantity);
}

void CZunLyrBuyItemNumber::OnClickNumAdd() {
    if (!GetIntActItemInI(item_id_)) return;
    if (quantity_ >= kMostPieces) return ShowRedTip(kTooMany);
    // The test is for the quantity after the step, so the number stays where it is when one more
    // piece cannot be paid.
    if (PriceOf(quantity_ + 1) > Coins()) return g_stage->ShowPayMsgBox();
    SetQuantity(quantity_ + 1);
}

void CZunLyrBuyItemNumber::OnClickNumCut() {
    if (quantity_ > 0) SetQuantity(quantity_ - 1);
}

void CZunLyrBuyItemNumber::OnClickShowCounter() {
    CZunLyrCounter::create({375, 85}, {this, &CZunLyrBuyItemNumber::UpDateGiftNum});
}

void CZunLyrBuyItemNumber::OnClickOk() {
    // The handler is gone with the pop-up when the target has left the table meanwhile; then only cancelling is left.
    if (on_confirm_) on_confirm_(quantity_);
}
