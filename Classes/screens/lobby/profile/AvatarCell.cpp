/*
 * Builds one avatar cell, a round portrait with a ring and a button, and switches it between
 * locked and selectable. The lock picture is also the record of being locked, since IsLocked looks
 * for the kLock child. MarkChosen rewrites the button found under kButton, so Offer or OfferUnlock
 * has to come before it.
 */
#include "screens/lobby/profile/AvatarCell.h"

#include "GavoCtrl/Fittings.h"
#include "screens/Screen.h"
#include "screens/lobby/OwnPlayer.h"

namespace {

constexpr Point kPortrait{123.5f, 224};
constexpr Point kButtonCorner{42, 36};
constexpr int kContentZ = 5;

}  // namespace

bool AvatarCell::init() {
    SetCellBkg("SmallImg/imgIconNomal.png", "SmallImg/imgIconSelected.png");
    SetForwardsTouches(true);
    Add(RoundAvatar::create(AvatarOrDefault(picture_), 134)).At(kPortrait).Z(kContentZ);
    ring_ = Add(Picture(RoundAvatar::kRing)).At(kPortrait).Z(kContentZ);
    return true;
}

void AvatarCell::Highlight(bool on) {
    on ? NtfSelected() : NtfUnselected();
    ring_->setPicture(on ? RoundAvatar::kOwnRing : RoundAvatar::kRing);
}

void AvatarCell::OfferUnlock(CZunButton::Handler unlock) {
    ReplaceIn(this, kLock, Picture("SmallImg/imgLockBig.png")).At(kPortrait).Z(kContentZ);
    // AddOrangeButton puts in a further child, so the old button goes first; otherwise two
    // children would share the tag.
    removeChildByTag(kButton);
    AddShine(AddOrangeButton(this, "解    锁", {161, 53})
                 .At(kButtonCorner)
                 .Z(kContentZ)
                 .Tag(kButton)
                 .Grows()
                 .OnClick(std::move(unlock)));
}

void AvatarCell::Offer(std::string_view caption, CZunButton::Handler handler) {
    removeChildByTag(kLock);
    ReplaceIn(this, kButton, BlueButton()).At(kButtonCorner).Z(kContentZ).Caption(caption).OnClick(std::move(handler));
}

void AvatarCell::MarkChosen(bool chosen) {
    Describe(child<CZunButton>(kButton)).Caption(chosen ? "已选择" : "选    择")->ChangeSelect(chosen);
}
