#include "screens/table/seat/SeatHead.h"

#include "config/Lookups.h"
#include "model/table/Join.h"
#include "screens/Screen.h"
#include "screens/table/seat/SeatLayout.h"

namespace {

constexpr float kNameWidth = 120;

struct PlateLayout {
    float avatarDiameter;
    Point name;
    Point coin;
    Point chips;
    float asideX;
};
// Fitted to our coin (46 points, shown at 0.7) and chip digits (24 points tall, shown at 0.9): the name stands above
// them, where a long one cannot run into the digits; the coin is level with the digits; the digits start just right
// of the coin, so that a short amount does not stand apart from it.
constexpr std::array<PlateLayout, kSeatCount> kPlates{{
    {56, {157, 60}, {103, 27}, {136, 32}, -300},
    {56, {304, 60}, {233, 27}, {266, 32}, 300},
    {67, {55, 65}, {-6, 33}, {27, 38}, 0},
}};

const PlateLayout& PlateOf(CZnSeatId seat) {
    return kPlates.at(static_cast<size_t>(seat));
}

}  // namespace

bool SeatHead::init() {
    const PlateLayout& layout = PlateOf(seat_);
    plate_ = AddTo(this, Group());
    name_ = AddTo(plate_, OutlinedText("", 18)).At(layout.name, anchor::kBottom).Z(1);
    coin_ = AddTo(plate_, Picture("ImgIcon/imgIcon1.png")).At(layout.coin, anchor::kLowerLeft).Scale(0.7f).Z(1);
    chip_digits_ = AddTo(plate_, Group()).At(layout.chips).Scale(0.9f).Z(1);
    avatar_ = AddTo(this, RoundAvatar::create({}, layout.avatarDiameter)).At(LayoutOf(seat_).head).Z(3);
    AddFrames();
    ClearHeadInfor();
    return true;
}

void SeatHead::AddFrames() {
    const Point head = LayoutOf(seat_).head;
    if (seat_ == CZnSeatId::Bottom) {
        AddTo(this, Picture("SmallImg/bkg_pic_self01.png")).At(head).Z(2);
        return;
    }
    const bool left = seat_ == CZnSeatId::Left;
    AddTo(plate_, Picture("SmallImg/bkg_pic_Right.png")).CornerAt(left ? 69 : 218, 25).FlipX(left);
    AddTo(this, Picture("SmallImg/bkg_pic_RightMask.png")).CornerAt(left ? 0 : 402, 21).Z(1);
    AddTo(this, Picture("SmallImg/bkg_pic_Other.png")).At(head).FlipX(!left).Z(2);
}

void SeatHead::InitHeadInfor(const CZunJoin& join) {
    const std::string picture = GetImgRes(join.headIcon);
    ShowPerson(picture, join.nickname);
    coin_->setVisible(!picture.empty());
    RefJetn(join.chips);
}

void SeatHead::ShowPerson(std::string_view picture, std::string_view name) {
    avatar_->SetPicture(picture);
    avatar_->setVisible(!picture.empty());
    name_->SetTextValueW(Verbatim(name));
    name_->setScale(std::min(1.f, kNameWidth / std::max(1.f, name_->width())));
}

void SeatHead::ClearHeadInfor() {
    avatar_->setVisible(false);
    coin_->setVisible(false);
    name_->SetTextValueW("");
    chips_ = 0;
    chip_digits_->removeAllChildren();
}

void SeatHead::RefJetn(int32_t chips) {
    chips_ = chips;
    chip_digits_->removeAllChildren();
    chip_digits_->addChild(AddNumImg(chips, DigitStyle::Coins));
}

void SeatHead::SlidePlate(bool aside) {
    plate_->stopAllActions();
    plate_->runAction(act::moveTo(0.2f, {aside ? PlateOf(seat_).asideX : 0, 0}));
}
