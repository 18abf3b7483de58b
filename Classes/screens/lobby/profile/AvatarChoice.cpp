/*
 * Fills a row with the avatars of one type and lets the player look at, choose or unlock them. A
 * cell carries its avatar's item number as user value, and AvatarOf turns that back into the table
 * row when the cell is used. The selected cell is the highlighted one, the chosen cell the one
 * whose button says it is in use; choosing a cell also selects it. An unlock begins in OnClickBuy
 * and ends in FlushIcon.
 */
#include "screens/lobby/profile/AvatarChoice.h"

#include "GavoCtrl/scroll/ViewLR.h"
#include "GavoUtil/Settings.h"
#include "config/Lookups.h"
#include "config/TableMng.h"
#include "model/player/Player.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/lobby/profile/AvatarCell.h"
#include "screens/shop/avatar/AvatarDetail.h"
#include "screens/shop/store/BuySuccess.h"

namespace {

constexpr int kAvatarType = 1;

/// The tables outlive every screen of the main state.
const CZnIconInI& AvatarOf(const AvatarCell* cell) {
    return *GetIconInI(GavoGetUDT(cell));
}

bool IsInUse(const CZnIconInI& avatar) {
    return avatar.icon == g_pSelf->GetValue(CZnVType::HeadIcon);
}

}  // namespace

CZunLyrSelIcon* CZunLyrSelIcon::create() {
    return OpenScreen<CZunLyrSelIcon>(StageTag::AvatarChoice);
}

CZunLyrSelIcon* CZunLyrSelIcon::Find() {
    return FindScreen<CZunLyrSelIcon>(StageTag::AvatarChoice);
}

bool CZunLyrSelIcon::init() {
    AddDialog("ImgIcon/imgTxtMyIcon.png");
    list_ = Add(CZunViewLR::create({930, 363})).At(103, 108).Z(10);
    InitIconLayer();
    return true;
}

void CZunLyrSelIcon::InitIconLayer() {
    // Both point into the row that is about to be cleared. They are set again while it is
    // refilled, if the avatar in use is among the icons.
    selected_ = chosen_ = nullptr;
    list_->ResetView();
    for (const auto& [item, row] : g_TableMng->icons) {
        if (row.type == kAvatarType) AddIconToCell(row);
    }
    list_->NtfLayoutCell();
}

void CZunLyrSelIcon::AddIconToCell(const CZnIconInI& avatar) {
    auto* cell = engine::create<AvatarCell>(GetImgRes(avatar.icon));
    list_->AddViewCell(Describe(cell).UserValue(avatar.item).OnTap([this, cell] { OnClickViewItem(cell); }));
    // The avatar in use stays selectable even when it has a price and is not among the bought
    // ones; a price of 0 needs no purchase at all.
    if (avatar.price > 0 && !g_pSelf->IsIconBuy(avatar.item) && !IsInUse(avatar)) {
        return cell->OfferUnlock([this, cell] { OnClickBuy(cell); });
    }
    OfferChoice(cell);
    if (IsInUse(avatar)) MarkChosen(cell);
}

void CZunLyrSelIcon::OfferChoice(AvatarCell* cell) {
    cell->Offer("选    择", [this, cell] { OnSelectIcon(cell); });
}

void CZunLyrSelIcon::Select(AvatarCell* cell) {
    if (selected_) selected_->Highlight(false);
    selected_ = cell;
    cell->Highlight(true);
}

void CZunLyrSelIcon::MarkChosen(AvatarCell* cell) {
    if (chosen_) chosen_->MarkChosen(false);
    chosen_ = cell;
    cell->MarkChosen(true);
    Select(cell);
}

void CZunLyrSelIcon::OnClickViewItem(AvatarCell* cell) {
    Select(cell);
    if (AvatarOf(cell).price > 0) CZunLyrIconDetail::create2(AvatarOf(cell));
}

void CZunLyrSelIcon::OnClickBuy(AvatarCell* cell) {
    CZunLyrIconDetail::create(AvatarOf(cell));
    Select(cell);
}

void CZunLyrSelIcon::OnSelectIcon(AvatarCell* cell) {
    // The channel's photo would go on covering whatever is chosen here.
    SetZunString(setting::kAvatarUrl, "");
    g_stage->RemoveAvatarUrl(GetMasterID());

    const CZnIconInI& avatar = AvatarOf(cell);
    // Choosing the avatar already in use sends nothing to the server, but the photo's address is
    // still dropped and the cell marked.
    if (!IsInUse(avatar)) {
        CZnCSIcon::PostToSever(avatar.price > 0 ? IconOp::SelectOwnedIcon : IconOp::SelectFreeIcon, avatar.item);
    }
    MarkChosen(cell);
}

// The list also comes without a purchase, and then there is nothing to celebrate.
void CZunLyrSelIcon::FlushIcon() {
    // The purchase is looked for in the selected cell, which is why OnClickBuy selects the cell it
    // opens. Locked but owned means newly bought; OfferChoice takes the lock away, so the next
    // list does not celebrate again.
    if (!selected_ || !selected_->IsLocked() || !g_pSelf->IsIconBuy(AvatarOf(selected_).item)) return;
    OfferChoice(selected_);
    CZunBuySuccess::create2(AvatarOf(selected_).bigIcon, true);
    g_stage->PopLyrByTag(StageTag::AvatarDetail);
}

void CZunLyrSelIcon::SetHeadIcon() {
    InitIconLayer();
}
