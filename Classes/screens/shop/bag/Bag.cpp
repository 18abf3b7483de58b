/*
 * Draws the bag from the shared data store and turns a tap on an entry's button into a claim form
 * or a use request. InitItemList rebuilds the whole list, so the first build and a later RefMyBag
 * take the same path. Buttons carry the bag key, and the entry is looked up again at the tap, when
 * the store may have changed. The use of an item lowers no count here: the new state shows once
 * RefMyBag runs.
 */
#include "screens/shop/bag/Bag.h"

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/helpers/Masks.h"
#include "GavoCtrl/scroll/View.h"
#include "config/Lookups.h"
#include "model/store/DataStore.h"
#include "protocol/client/ShopSenders.h"
#include "protocol/wire/ShopMessages.h"
#include "screens/Screen.h"
#include "screens/shop/bag/ClaimForms.h"
#include "screens/shop/common/ItemArt.h"

namespace {

/// So that a double tap uses one item.
constexpr float kUseLockSeconds = 0.5f;
constexpr float kFrameScale = 0.85f;

}  // namespace

CZunLyrMyItems* CZunLyrMyItems::create() {
    return OpenScreen<CZunLyrMyItems>(StageTag::Bag);
}

bool CZunLyrMyItems::init() {
    AddDialog("ImgTxt/imgTxtMyItems.png");
    Add(Picture("SmallImg/bkg_GongYong_black.png")).At(width() / 2, 69, anchor::kBottom).Z(5);
    Add(Picture("SmallImg/bkg_GongYong_black01.png")).At(width() / 2, 55, anchor::kBottom).Stretch({917, 15});
    list_ = Add(CZunView::create({909, 426})).At(113, 56).Tag(kList).Z(30);
    empty_hint_ = Add(PlainText("您还没有道具，快到商城购买吧~", 24)).At(393, 316, anchor::kLeft).Z(30);
    InitItemList();
    return true;
}

void CZunLyrMyItems::InitItemList() {
    list_->ResetView();
    empty_hint_->setVisible(g_pDTMng->bag.empty());
    int index = 0;
    for (const auto& [key, entry] : g_pDTMng->bag) {
        // RowOfThree reads the height just for entries 0, 3, 6 and so on, so the first row is 200
        // high and the later ones 211. Entry 4 goes into the second row at x = 98 + 285 * 1 = 383.
        InitItemCell(RowOfThree(list_, index, index == 0 ? 200 : 211), entry,
                     static_cast<float>(98 + 285 * (index % 3)));
        ++index;
    }
    list_->NtfLayoutCell2();
}

void CZunLyrMyItems::InitItemCell(CZunCell* row, const CZnBagDB& entry, float x) {
    const CZnItmInI* item = entry.GetItmCfg();
    row->Add(Picture(kItemFramePicture)).CornerAt(x, 26).Scale(kFrameScale);
    row->Add(Button(Size{114, 95})).At(x + 11, 77).UserValue(entry.bagKey).OnTap(NtfPlayDefBtnSnd);
    // An entry without a config record keeps its frame and its blank button, but gets no picture,
    // label or use button.
    if (!item) return;
    row->Add(FramedPicture(*item)).At(x + 67, 116);
    row->Add(ItemLabel(item->name, entry.count)).At(x + 66, 65);

    CZunButton* use = AddOrangeButton(row, "立即使用", {144, 40})
                          .At(x - 4, 0)
                          .UserValue(entry.bagKey)
                          .OnClick([this, key = entry.bagKey] { OnClickUseBagItem(key); });
    if (item->ShowUseBTN()) {
        use->Add(NtfAddMaskLight4("ImgIcon/img_LittleBtn_mask.png", "ImgIcon/img_LittleBtn_Light.png", 1))
            .At(use->size().center())
            .Scale(0.87f, 0.71f)
            .Z(10);
    } else {
        GreyOut(use, "立即使用");
        use->SetGrowsOnPress(false);
    }
}

void CZunLyrMyItems::OnClickUseBagItem(int bagKey) {
    const CZnBagDB* entry = bagKey > 0 ? g_pDTMng->GetBagDB(bagKey) : nullptr;
    const CZnItmInI* item = entry ? entry->GetItmCfg() : nullptr;
    // A key of 0 or less is not looked up, and like an entry that has gone it ends here without
    // taking the lock.
    if (use_locked_ || !item) return;

    switch (item->type) {
        case CZnItmT::Apple:
        case CZnItmT::Minote: CZunGetItemInfo::create(bagKey); break;
        case CZnItmT::Recharge:
        case CZnItmT::Lucky:
        case CZnItmT::LuckyGem:
        case CZnItmT::LuckyMoney: CZunGetLuckyItemInfo::create(bagKey); break;
        // Kinds without a form are used up one at a time, straight from the tap.
        default: CZnCSBagUse::PostToSever(bagKey, 1);
    }
    // The lock follows both the forms and the request, so a second tap within half a second does
    // nothing.
    use_locked_ = true;
    after(kUseLockSeconds, [this] { use_locked_ = false; });
}

void RefMyBag() {
    if (auto* bag = FindScreen<CZunLyrMyItems>(StageTag::Bag)) bag->InitItemList();
}

void RecvApplyUseBagItem(const CZnUseBagItmArg& answer) {
    const CZnItmInI* item = GetItmInI(answer.itemId);
    if (!item) return ShowRedTip("物品使用异常");
    switch (item->type) {
        case CZnItmT::Talk:
        case CZnItmT::Gems:
        case CZnItmT::Head:
        case CZnItmT::Nick:
        case CZnItmT::CardFace:
        // These kinds end quietly; a kind not named in this switch falls through to the error tip.
        case CZnItmT::CardBack: return;
        case CZnItmT::Effect: return ShowRedTip("需要创建特效");
        case CZnItmT::GemRain: return ShowRedTip("筹码雨");
        default: return ShowRedTip("物品类型异常");
    }
}
