/*
 * Lists the coin packs three to a row, each as a button with its picture, coin count and price,
 * and hands the tapped pack's id to the account for payment. The list is laid out once, after the
 * last pack has been added.
 */
#include "screens/shop/store/RechargePage.h"

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/scroll/View.h"
#include "config/Lookups.h"
#include "platform/account/GameAccount.h"
#include "screens/Screen.h"

namespace {

/// So that a double tap pays once.
constexpr float kPayLockSeconds = 0.5f;
constexpr Sparkle kSparkles[] = {{{76, 109}, 0.8f}, {{127, 72}, 0.6f}, {{45, 66}, 0.7f}};

}  // namespace

bool CZunLyrPay::init() {
    int index = 0;
    for (const auto& [id, pack] : GetGemExchMap()) InitPayCell(pack, index++);
    List()->NtfLayoutCell2();
    return true;
}

// The index decides both place and background: index 4 lands in the second column, at 59 + 285 =
// 344, on imgBkgStore05.png. Each further pack therefore needs a background picture of its own.
// The click handler copies the id and doesn't hold on to the pack.
void CZunLyrPay::InitPayCell(const CZnGemExch& pack, int index) {
    const std::string ground = Format("SmallImg/imgBkgStore0%d.png", index + 1);
    CZunButton* button = RowOfThree(List(), index, 205)
                             ->Add(Button(ground, ground))
                             .At(59 + 285 * (index % 3), 0)
                             .OnClick([this, id = pack.pid] { OnClickPay(id); });
    button->SetPressScale(0.9f);
    button->Add(Picture(GetImgRes(pack.icon))).CornerAt(0, 0).Z(5);
    // These spots are the stars' centres.
    AddSparkles(button, kSparkles, 1, 10, anchor::kCenter);

    const float middle = button->width() / 2;
    button->Add(AddNumImg2(pack.gems, DigitStyle::Count)).At(middle, 50, anchor::kBottom).Scale(0.6f).Z(15);
    button->Add(Digits("r" + GavoNumTransfer3(pack.price), DigitStyle::Price)).At(middle - 2, 8, anchor::kBottom).Z(15);
}

void CZunLyrPay::OnClickPay(int packId) {
    AutoLock(kPayLockSeconds);
    g_GmAcc->OnClickPay(packId);
}
