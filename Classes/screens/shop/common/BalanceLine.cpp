/*
 * Shows an amount either at once or after a short spin. Both ways replace content_, while the pill
 * and its icon stay.
 */
#include "screens/shop/common/BalanceLine.h"

#include "screens/Screen.h"

namespace {

constexpr float kSpinSeconds = 0.75f;
constexpr int64_t kSmallestWithUnit = 10'000;

}  // namespace

BalanceLine::BalanceLine(std::string_view icon, int64_t amount, Look look) : look_(look) {
    setSize(AddTo(this, Picture("SmallImg/bkgMainJeton.png")).CornerAt(0, 0)->size());
    AddTo(this, Picture(icon)).CornerAt(5, 3).Scale(0.55f);
    ShowNum(amount);
}

Node* BalanceLine::NewContent() {
    if (content_) content_->removeFromParent();
    return content_ = AddTo(this, Group());
}

void BalanceLine::ShowNum(int64_t amount) {
    AddTo(NewContent(), AddNumImg(amount, DigitStyle::Coins)).At(look_.amount).Scale(0.8f);
}

void BalanceLine::ChangeMoneyAction(int64_t amount) {
    Node* reels = NewContent();
    const auto addReel = [this, reels](std::string_view name) {
        // Counted before the new reel is added, so the first gets 0; with a step of 14 the third
        // stands 28 to the right.
        const auto index = static_cast<float>(reels->childCount());
        AddTo(reels, Animation(name)).At(look_.firstReel + Point(look_.reelStep * index, 0));
    };
    // The unit is one sign, and the decimal point gets no reel.
    const bool hasUnit = amount >= kSmallestWithUnit;
    // A text of six characters with a unit gives four digit reels and one unit reel.
    const size_t digits = GavoNumTransfer3(amount).size() - (hasUnit ? 2 : 0);
    for (size_t i = 0; i < digits; ++i) addReel("choumadonghua");
    if (hasUnit) addReel("choumadanghua01");
    // The timer is set on the reels, which NewContent removes when another amount comes.
    reels->after(kSpinSeconds, [this, amount] { ShowNum(amount); });
}
