#include "screens/lobby/hall/TopListRow.h"

#include "config/Lookups.h"
#include "model/player/Player.h"
#include "protocol/wire/LobbyMessages.h"
#include "screens/Screen.h"

namespace {

constexpr std::string_view kBackground = "BtnImg/btn_friendlist01.png";
constexpr std::string_view kHighlighted = "BtnImg/btn_friendlist02.png";
constexpr int kMedalPlaces = 3;

}  // namespace

void GavoLeftItem::Clear() {
    removeAllChildren();
    setSize(kSize);
    account_id_ = 0;
    background_ = AddTo(this, Picture(kBackground)).CornerAt(0, 0);
}

void GavoLeftItem::setData(const CZnTopDT& entry, size_t place) {
    Clear();
    account_id_ = entry.accountId;
    if (account_id_ == 0) return;
    drawInfo(entry);
    DrawPlace(static_cast<int>(place));
}

void GavoLeftItem::ShowEmpty() {
    Clear();
    AddTo(this, PlainText("没有排行信息", 20)).At(158, 30);
}

void GavoLeftItem::setHighlighted(bool highlighted) {
    background_->setPicture(highlighted ? kHighlighted : kBackground);
}

void GavoLeftItem::drawInfo(const CZnTopDT& entry) {
    const bool own = entry.accountId == GetMasterID();
    const std::string avatar = GetImgRes(entry.iconId);
    RoundAvatar* circle = AddTo(this, RoundAvatar::create(avatar, 68))
                              .At(42, 39)
                              ->WithRing(own ? RoundAvatar::kOwnRing : RoundAvatar::kRing);
    // A photo takes the place of the avatar that the row shows, at the avatar's 68 points so that it stays inside the
    // ring. A row without an avatar keeps its empty ring, but fetches the photo for the screens that show it.
    if (avatar.empty()) {
        g_stage->DisplayAvatar(entry.accountId);
    } else {
        circle->WithPhotoOf(entry.accountId);
    }
    // Our gender badge and coin are 27 and 25 points across: the name and the amount start at 112, clear of them.
    AddTo(this, Picture(GetXingBieImg(entry.accountFlags))).At(94, 55).Scale(0.9f);
    AddTo(this, OutlinedText(Verbatim(entry.nickname.View()), 20, own ? color::kGold : color::kWhite))
        .At(112, 55, anchor::kLeft);

    AddTo(this, Picture("ImgIcon/imgIcon1.png")).At(94, 23).Scale(0.55f);
    const int64_t coins = entry.GetI64();
    Node* amount = coins == 0 ? Picture("ImgTxt/imgTxtHide.png") : AddNumImg(coins, DigitStyle::Coins);
    AddTo(this, amount).At(112, 23, anchor::kLeft).Scale(0.8f);
}

void GavoLeftItem::DrawPlace(int place) {
    constexpr float kX = 282;
    if (place > kMedalPlaces) {
        AddTo(this, AddNumImg(place, DigitStyle::Count)).At(kX, 23, anchor::kCenter).Z(4);
        return;
    }
    // The medal stands on its rays.
    AddTo(this, Picture(Format("SmallImg/imgRankBkg00%d.png", place))).At(kX, 5, anchor::kBottom).Scale(0.9f).Z(3);
    AddTo(this, Picture(Format("ImgIcon/icnList0%d.png", place))).At(kX, 15, anchor::kBottom).Scale(0.9f).Z(4);
}
