#include "screens/shop/bag/AddressEditor.h"

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/scroll/View.h"
#include "config/Lookups.h"
#include "screens/Screen.h"

namespace {

constexpr std::string_view kUnchosen[] = {"省份", "城市", "区县"};
constexpr Size kPickerSize{161, 48};
constexpr int kFirstFieldTag = 3000;

}  // namespace

bool CZunLyrAddr::init() {
    AddSheet("收货地址");
    // The four fields carry tags 3000 to 3003 in this order.
    int tag = kFirstFieldTag;
    for (const auto& [field, y] : {std::pair<Field, float>{{"收货人", "请输入收货人"}, 475},
                                   {{"手机号", "请输入手机号"}, 411},
                                   {{"QQ号", "请输入QQ号"}, 347},
                                   {{"收货地址", "请输入收货地址"}, 219}}) {
        Describe(AddField(field, y)).Tag(tag++);
    }
    for (size_t level = 0; level < kLevelCount; ++level) {
        pickers_[level] =
            AddBlueButton(this, kUnchosen[level], kPickerSize).At(296 + 171 * level, 259).OnClick([this, level] {
                DropDown(level);
            });
    }
    places_ = Add(CZunView::create({kPickerSize.width, 200})).Z(50).Priority(-1).Hidden();

    Add(PlainText("请务必填写您的真实信息，以便获奖后联系您", 20, color::kGold)).At(568, 160).Z(5);
    AddBlueButton(this, "默认地址").At(290, 66).OnTap(NtfPlayDefBtnSnd);
    AddBlueButton(this, "修改地址").At(486, 66).OnTap(NtfPlayDefBtnSnd);
    AddOrangeButton(this, "确 认").At(682, 66).OnTap(NtfPlayDefBtnSnd);
    return true;
}

void CZunLyrAddr::DropDown(size_t level) {
    const auto list = [&](const auto& places) {
        for (const auto& [id, place] : places) AddPlace(level, id, place.name);
    };
    const CAddrProv* province = GetAddrProName(chosen_[kProvince]);
    const CAddrCity* city = province ? province->GetCity(chosen_[kCity]) : nullptr;

    places_->ResetView();
    if (level == kProvince) list(GetAddrProNameMap());
    if (level == kCity && province) list(province->cities);
    if (level == kCounty && city) list(city->counties);
    places_->NtfLayoutCell2();
    Describe(places_).At(pickers_[level]->position(), anchor::kUpperLeft).Visible(!places_->Cells().empty());
}

void CZunLyrAddr::AddPlace(size_t level, int id, const std::string& name) {
    CZunCell* cell = CZunCell::create("SmallImg/bkgAddressPlace.png");
    cell->Add(PlainText(name, 20)).Centered().Z(5);
    places_->AddViewCell(Describe(cell).OnClick([this, level, id, name] { Choose(level, id, name); }));
}

void CZunLyrAddr::Choose(size_t level, int id, const std::string& name) {
    chosen_[level] = id;
    Describe(pickers_[level]).Caption(name);
    for (size_t below = level + 1; below < kLevelCount; ++below) {
        chosen_[below] = 0;
        Describe(pickers_[below]).Caption(kUnchosen[below]);
    }
    places_->setVisible(false);
}
