#include "screens/shop/avatar/AvatarDetail.h"

#include <utility>

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/scroll/View.h"
#include "config/Lookups.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/shop/store/BuySuccess.h"

namespace {

constexpr Size kButtonSize{126, 42};
constexpr int kPictureTag = 1005;
constexpr int kBuyTag = 1006;

bool HasAvatarCard() {
    return g_pDTMng->HasBagItem(CZnItmT::Head);
}

}  // namespace

CZunLyrIconDetail::CZunLyrIconDetail(CZnIconInI avatar, Look look)
    : PopupLayer(kNoPop), avatar_(std::move(avatar)), look_(look) {}

CZunLyrIconDetail* CZunLyrIconDetail::create(const CZnIconInI& avatar) {
    g_stage->PopLyrByTag(StageTag::AvatarDetail);
    return PushScreen<CZunLyrIconDetail>(StageTag::AvatarDetail, avatar, Look::Full);
}

CZunLyrIconDetail* CZunLyrIconDetail::create2(const CZnIconInI& avatar) {
    return KeepOrPushScreen<CZunLyrIconDetail>(StageTag::AvatarDetail, avatar, Look::Compact);
}

bool CZunLyrIconDetail::init() {
    AddDimmer();
    if (look_ == Look::Compact) {
        initSimple();
    } else {
        AddPanel();
        AddBaseInfo();
    }
    return true;
}

void CZunLyrIconDetail::AddPanel() {
    Add(Picture("SmallImg/bkg_friend_chat.png")).Centered();
    Add(Picture("SmallImg/bkg_playChatName.png")).At(568, 516, anchor::kRight);
    Add(Picture("SmallImg/bkg_playChatName.png")).At(568, 516, anchor::kLeft).FlipX();
    Add(Picture("SmallImg/img_playchat_line05.png")).At(568, 172);
    Add(Picture("SmallImg/img_playchat_line05.png")).At(695, 262).Stretch({300, 2});

    AddBlueButton(this, "取  消", kButtonSize).At(380, 110).OnClick({this, &CZunLyrIconDetail::Close});
    AddBuyButton(24).At(630, 110).OnClick({this, &CZunLyrIconDetail::OnClickBuy});
    Add(Button("BtnImg/imgBig.png")).At(304, 182).Z(40).Grows().OnClick({this, &CZunLyrIconDetail::OnClickBig});
}

void CZunLyrIconDetail::AddBaseInfo() {
    picture_ = Add(Picture(GetImgRes(avatar_.bigIcon))).At(420, 174, anchor::kBottom).Scale(0.58f).Z(30);
    Add(OutlinedText(avatar_.name, 24)).CenterAt(568, 516);
    FillWithText(Add(CZunView::create({300, 150})).At(545, 280), avatar_.desc, 280, {188, 150, 51});
    Add(OutlinedText("售价：" + GavoNumTransfer(avatar_.price), 24)).At(545, 218, anchor::kLeft);
}

void CZunLyrIconDetail::initSimple() {
    AddSpinningLights(this);
    picture_ = Add(Picture(GetImgRes(avatar_.bigIcon))).Centered().Z(10).Tag(kPictureTag);
    if (g_pSelf->IsIconBuy(avatar_.item)) return;
    AddBuyButton(22).At(568, 18, anchor::kBottom).Tag(kBuyTag).OnClick({this, &CZunLyrIconDetail::OnClickBuy2});
}

Placed<CZunButton> CZunLyrIconDetail::AddBuyButton(float fontSize) {
    buy_ = AddOrangeButton(this, "购  买", kButtonSize, fontSize);
    AddShine(buy_, 0.76f);
    return Describe(buy_);
}

bool CZunLyrIconDetail::touchBegan(const Touch& touch) {
    if (look_ == Look::Full || IsTouchOn(picture_, touch) || IsTouchOn(buy_, touch))
        return CZunLayer::touchBegan(touch);
    Close();
    return true;
}

void CZunLyrIconDetail::OnClickBig() const {
    CZunBuySuccess::create2(avatar_.bigIcon, false);
}

void CZunLyrIconDetail::OnClickSureToBuy() const {
    if (g_pSelf->IsIconBuy(avatar_.item)) return;
    CZnCSIcon::PostToSever(HasAvatarCard() ? IconOp::BuyIconWithItem : IconOp::BuyIconWithCoins, avatar_.item);
}

void CZunLyrIconDetail::OnClickBuy2() {
    const std::string question =
        HasAvatarCard() ? "解锁头像需要使用{0xFF0000头像道具}，是否确认解锁？"
                        : "解锁头像需要花费{0xFF0000" + GavoNumTransfer(avatar_.price) + "}，是否确认解锁？";
    ShowQuestion(question, {"确定", {this, &CZunLyrIconDetail::OnClickSureToBuy}}, {"取消"});
}
