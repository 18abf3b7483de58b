/*
 * Shows a small pop-up beside a player's seat, with a profile button and a scrolling row of items
 * to throw. A touched item is sent at once if it is free or in the bag; otherwise the quantity
 * dialog opens, and its answer comes back to TryPostToSever, which checks the coins and sends the
 * request. Item buttons carry their item's id as user value, and the handlers look the item up
 * from it. The button touched last is remembered so that its count badge can be redrawn later.
 */
#include "screens/table/items/PlayerPopup.h"

#include "GavoCtrl/scroll/ViewLR.h"
#include "config/Lookups.h"
#include "config/TableMng.h"
#include "model/player/Player.h"
#include "protocol/client/RelayedSenders.h"
#include "screens/Screen.h"
#include "screens/lobby/profile/ViewPlayer.h"
#include "screens/table/items/QuantityDialog.h"
#include "screens/table/screen/TableScreen.h"
#include "screens/table/seat/Seat.h"

namespace {

constexpr Size kSize{302, 110};
constexpr float kCellWidth = 60;
/// Lets the last item scroll out from under the shaded edge.
constexpr float kSpacerWidth = 32;
constexpr size_t kMostItems = 8;
// Item buttons are numbered upwards from kFirstItemButton, so with eight at the most they take
// 1010 to 1017 and stay clear of the other two tags.
enum Child { kCountBadge = 1008, kProfileButton = 1003, kFirstItemButton = 1010 };

// Null when the button's id is not among the configured items, so callers must test it.
const CZnIntActItemInI* ItemOf(const CZunButton& button) {
    return GetIntActItemInI(GavoGetUDT(&button));
}

}  // namespace

CZunLyrFloatWindow* CZunLyrFloatWindow::createA(CZunLyrTable& table, int32_t targetId) {
    return engine::create<CZunLyrFloatWindow>(table, targetId, true);
}

CZunLyrFloatWindow* CZunLyrFloatWindow::createB(CZunLyrTable& table, int32_t targetId) {
    return engine::create<CZunLyrFloatWindow>(table, targetId, false);
}

bool CZunLyrFloatWindow::init() {
    setSize(kSize);
    // Our tray behind the button and the icons, level with their middles, 8 below the pop-up's.
    Add(Picture("SmallImg/bkgItemTray.png")).Centered({0, -8}).Z(1);
    // The button takes one cell at the outer end: x 0 for the left seat, 302 - 60 = 242 for the
    // right one. The list fills the other 242.
    Add(Button("BtnImg/btnUserInfo.png"))
        .At(left_seat_ ? 0 : kSize.width - kCellWidth, 15)
        .Z(10)
        .Tag(kProfileButton)
        .Grows()
        .OnClick({this, &CZunLyrFloatWindow::OnClickUserInfo});
    // Our mask is only as tall as the tray, so it stands level with the icons rather than with the pop-up's middle.
    Add(Picture("SmallImg/imgItemMask.png"))
        .At(left_seat_ ? kSize.width : 0, 47, left_seat_ ? anchor::kRight : anchor::kLeft)
        .FlipX(left_seat_)
        .Z(10);
    InitBottonLayers();
    return true;
}

// The two seats are mirror images. The spacer goes to the end where the mask lies: after the items
// for the left seat, before them for the right one.
void CZunLyrFloatWindow::InitBottonLayers() {
    CZunViewLR* list = Add(CZunViewLR::create({242, kSize.height})).At(left_seat_ ? kCellWidth : 0, 0).Z(6);
    const auto addSpacer = [list] { list->AddViewCell(CZunCell::create(Size(kSpacerWidth, kSize.height))); };
    if (!left_seat_) addSpacer();
    for (const auto& [id, item] : g_TableMng->thrownItems) {
        // InitOneCell raises item_count_, so the cap depends on that call. Items past the eighth
        // are left out.
        if (item_count_ < kMostItems) list->AddViewCell(InitOneCell(item));
    }
    if (left_seat_) addSpacer();
    list->NtfLayoutCell();
    // With the spacer in front, the list would open on a gap. Moving it by the spacer's 32 starts
    // it at the first item.
    if (!left_seat_) list->SetContainerPosition(-kSpacerWidth);
}

// Two ids are in play: pid identifies the item in the configuration and in the request, while
// item.item is the key for the bag.
CZunCell* CZunLyrFloatWindow::InitOneCell(const CZnIntActItemInI& item) {
    CZunCell* cell = Describe(CZunCell::create(Size(kCellWidth, kSize.height))).UserValue(item.pid);
    cell->SetForwardsTouches(true);
    // Our item icons are square pictures, shown 56 wide: centred in the cell, level with the profile button's middle.
    CZunButton* button = cell->Add(Button({56, 56}, GetImgRes(item.icon)))
                             .At(2, 19)
                             .Z(10)
                             .Tag(kFirstItemButton + static_cast<int>(item_count_++))
                             .UserValue(item.pid)
                             .Grows()
                             .OnClick({this, &CZunLyrFloatWindow::OnClickTank});
    AddCountBadge(button, g_pSelf->GetBagItemCount(item.item));
    return cell;
}

// Nothing owned means no badge, not a zero.
void CZunLyrFloatWindow::AddCountBadge(CZunButton* button, int owned) {
    if (owned <= 0) return;
    Node* badge = Group();
    const Sprite* sign = AddTo(badge, Picture("ImgNum/N004_x.png")).CornerAt(0, 0).Scale(0.9f);
    const Node* digits = AddTo(badge, AddNumImg(owned, DigitStyle::Count)).At(sign->bounds().right(), 0).Scale(0.5f);
    // The group takes the size of sign and digits together, so that the anchor below centres the
    // pair under the icon.
    badge->setSize(sign->bounds().united(digits->bounds()).size);
    // Under the icon, which fills its button.
    button->Add(badge).At(button->width() / 2, -8, anchor::kBottom).Z(5).Tag(kCountBadge);
}

// Does nothing if no item has been touched or the button no longer exists, as the reference is
// weak. The old badge goes first, or the new number would be drawn over it.
void CZunLyrFloatWindow::RefActItemNum() {
    CZunButton* button = selected_.get();
    const CZnIntActItemInI* item = button ? ItemOf(*button) : nullptr;
    if (!item) return;
    button->removeChildByTag(kCountBadge);
    AddCountBadge(button, g_pSelf->GetBagItemCount(item->item));
}

void CZunLyrFloatWindow::NtfExitScene() {
    SeatItemsMoveOut();
    PopupLayer::NtfExitScene();
}

void CZunLyrFloatWindow::SeatItemsMoveOut() {
    // There may be no seat to restore, if the target has left the table.
    if (CZunLyrSeat* seat = table_.GetSeatLyrBy(target_id_)) seat->MoveAnimate(false);
}

bool CZunLyrFloatWindow::IsView() const {
    return !table_.GetJoinSelf();
}

void CZunLyrFloatWindow::OnClickUserInfo() {
    ViewPlayer(target_id_);
}

void CZunLyrFloatWindow::OnClickTank(CZunButton* button) {
    // Remembered before any check, so that RefActItemNum finds this button whichever way the touch
    // ends.
    selected_ = button;
    if (IsView()) return NtfShowTipsW("旁观时不能发道具！");
    const CZnIntActItemInI* item = ItemOf(*button);
    if (!item) return;
    // A free item, or one with at least one piece in the bag, goes out singly without a question.
    // An item that costs 500 and is not in the bag leads to the dialog.
    if (item->price <= 0 || g_pSelf->GetBagItemCount(item->item) > 0) {
        return CZnMsgUseItem::PostToSever(table_.TableId(), target_id_, item->pid, 1);
    }
    // The callback keeps the id rather than the item pointer, and the item is looked up afresh
    // when the answer comes.
    CZunLyrBuyItemNumber::create(item->pid, {this, [this, id = item->pid](int count) { TryPostToSever(id, count); }});
}

void CZunLyrFloatWindow::TryPostToSever(int itemId, int count) {
    const CZnIntActItemInI* item = GetIntActItemInI(itemId);
    if (!item) return;
    // Widened before multiplying: 999 pieces at 3,000,000 cost 2,997,000,000, more than a 32-bit
    // int holds. If the coins fall short the dialog stays open, so another quantity can be chosen.
    if (int64_t{item->price} * count > g_pSelf->GetINT64(CZnVType::Coins)) return g_stage->ShowPayMsgBox();
    CZnMsgUseItem::PostToSever(table_.TableId(), target_id_, itemId, count);
    // Closing comes last, because the dialog holds the callback that is running this call.
    if (auto* dialog = FindOpenScreen<CZunLyrBuyItemNumber>(StageTag::ItemQuantity)) dialog->Close();
}
