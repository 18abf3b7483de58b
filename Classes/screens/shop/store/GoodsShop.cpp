#include "screens/shop/store/GoodsShop.h"

#include <algorithm>
#include <string>

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/scroll/View.h"
#include "config/Lookups.h"
#include "config/TableMng.h"
#include "model/player/Player.h"
#include "protocol/client/ShopSenders.h"
#include "screens/Screen.h"
#include "screens/shop/common/ItemArt.h"
#include "screens/shop/keypad/Keypad.h"

GoodsShop::GoodsShop(Terms terms) : ShopPage(560), terms_(terms) {}

bool GoodsShop::init() {
    FullRightScreen();
    InitShopCell(CZnItmT::None);
    return true;
}

int64_t GoodsShop::Funds() const {
    return g_pSelf->GetINT64(terms_.currency);
}

void GoodsShop::FullRightScreen() {
    Add(Picture("SmallImg/bkg_playStore01.png")).CornerAt(580, 5);
    title_ = Add(OutlinedText("ZAZ大Gavo", 22, color::kWhite, {0, 92, 190})).CenterAt(740, 395).Z(200);
    description_ = Add(CZunView::create({310, 140})).At(590, 225);
    FillWithText(description_, "点选商品，这里会显示商品描述哦", description_->height());

    AddQuantityField();
    // Our frame, its words and the coin are each larger than the layout presumes: the row stands 8 lower, clear of
    // the quantity's buttons, and the total follows the coin, so that eight digits stay inside the frame.
    Add(Picture("SmallImg/bkg_playStore03.png")).CornerAt(595, 72);
    Add(PlainText("总价格为：", 22)).At(675, 94);
    Add(Picture(terms_.currencyIcon)).At(742, 94).Scale(0.6f);
    total_text_ = Add(BoxedText(terms_.totalAtFirst, 22, {200, 30})).At(762, 94, anchor::kLeft);
    AddOrangeButton(this, "购    买", {125, 45}).At(680, 20).OnClick({this, &GoodsShop::OnClickShopItem});
}

void GoodsShop::AddQuantityField() {
    Add(PlainText("请输入您要购买的数量", 22, color::kSkyBlue)).CornerAt(630, 177);
    Add(Picture("SmallImg/bkg_playgift_text01.png")).CornerAt(655, 125).Stretch({170, 45});
    Add(Button(Size{160, 40})).At(661, 130).OnClick({this, &GoodsShop::ShowItemCounter});
    // Our field is drawn to its full 170 points: "-" and "+" stand 9 from either side of it, level with it, and the
    // quantity is centred on it.
    Add(Button({48, 48}, "BtnImg/btn_addnum01.png")).At(598, 123).OnClick({this, &GoodsShop::OnClickCutNum});
    Add(Button({48, 48}, "BtnImg/btn_addnum.png")).At(834, 123).OnClick({this, &GoodsShop::OnClickAddNum});
    quantity_text_ = Add(BoxedText("1", 24, {160, 40}, HAlign::Center)).At(740, 148);
}

void GoodsShop::InitShopCell(CZnItmT kind) {
    List()->ResetView();
    std::vector<CZunButton*> entries;
    for (const auto& [id, goods] : g_TableMng->goods) {
        const CZnItmInI* item = GetItmInI(goods.item);
        if (goods.type != terms_.goodsType || !item || !IsListed(*item, kind)) continue;
        entries.push_back(AddEntry(goods, *item, static_cast<int>(entries.size())));
    }
    if (!entries.empty()) OnClickViewItem(entries.front());
    List()->NtfLayoutCell2();
}

CZunButton* GoodsShop::AddEntry(const CZnShopInI& goods, const CZnItmInI& item, int index) {
    CZunButton* entry = RowOfThree(List(), index, 203)
                            ->Add(Button("SmallImg/frame_chip01.png", "BtnImg/bkg_playStore.png"))
                            .At(17 + 190 * (index % 3), 14)
                            .UserValue(goods.pid)
                            .OnClick({this, &GoodsShop::OnClickViewItem});
    const float middle = entry->width() / 2;
    // Above the name's band of our tile, which the picture would cover in the middle; a ticket's large picture is
    // kept within the tile.
    entry->Add(ItemPicture(item, 120)).At(middle, 105).Z(40);
    const Node* price = entry->Add(AddNumImg(goods.price, DigitStyle::Coins)).CenterAt(middle + 12, -5).Scale(0.8f);
    // Our coin is a full disc, which at the layout's spot would cover the first digit: it stands just before them.
    entry->Add(Picture(terms_.currencyIcon)).At(price->bounds().left() - 3, -5, anchor::kRight).Scale(0.6f).Z(200);
    DecorateEntry(entry, item);
    return entry;
}

void GoodsShop::OnClickViewItem(CZunButton* entry) {
    const CZnShopInI* goods = GetShopInI(GavoGetUDT(entry));
    const CZnItmInI* item = goods ? GetItmInI(goods->item) : nullptr;
    if (!item) return;
    const bool anotherEntry = chosen_.Choose(entry);
    UpDateItemIntro(*goods, *item);
    UpDateTextCount(QuantityAfterChoosing(anotherEntry));
}

void GoodsShop::UpDateItemIntro(const CZnShopInI& goods, const CZnItmInI& item) {
    goods_id_ = goods.pid;
    price_ = goods.price;
    title_->SetTextValueW(item.name);
    FillWithText(description_, item.desc, DescriptionHeight(item.desc.size()));
}

void GoodsShop::UpDateTextCount(int quantity) {
    quantity_ = quantity;
    if (quantity > kLargestQuantity) {
        ShowRedTip("亲，只能购买这么多了");
        quantity_ = kLargestQuantity;
    } else if (quantity > LargestUncheckedQuantity() && price_ > 0 && !CanAfford(quantity)) {
        ReportShortFunds();
        quantity_ = static_cast<int>(std::max<int64_t>(Funds() / price_, 1));
    }
    if (quantity_ != quantity) CZunLyrCounter::WriteBack(quantity_);
    quantity_text_->SetTextValueW(std::to_string(quantity_));
    UpDateAllPrice(TotalOf(quantity_));
}

// The total is what will be paid, so it is shown to the last coin rather than shortened to a unit.
void GoodsShop::UpDateAllPrice(int64_t total) {
    if (total >= 0) total_text_->SetTextValueW(std::to_string(total));
}

void GoodsShop::UpDateTextType(std::string_view label) {
    if (auto* filter = child<CZunButton>(kFilterButton)) Describe(filter).Caption(label);
}

void GoodsShop::OnClickAddNum() {
    if (price_ < 0) return;
    if (!CanAfford(quantity_ + 1)) return ReportShortFunds();
    UpDateTextCount(quantity_ + 1);
}

void GoodsShop::OnClickCutNum() {
    if (quantity_ > 1 && price_ >= 0) UpDateTextCount(quantity_ - 1);
}

void GoodsShop::ShowItemCounter() {
    CZunLyrCounter::create({665, 245}, {this, &GoodsShop::UpDateTextCount})->Adjustment();
}

void GoodsShop::OnClickShopItem() {
    const auto buy = [goodsId = goods_id_, quantity = quantity_] {
        if (goodsId > 0) CZnCSBuy::PostToSever(goodsId, quantity);
    };
    ShowQuestion("是否确认购买该道具？", {"确定", buy}, {"取消"})->SetTitleW("道具购买提示");
}
