/*
 * Shows a celebration over the screen for two seconds: the picture of what was bought or unlocked,
 * then a caption that pops up over it. Each create function opens the overlay first and fills it
 * in a second step, as opening takes no arguments.
 */
#include "screens/shop/store/BuySuccess.h"

#include "config/Lookups.h"
#include "screens/Screen.h"

namespace {

constexpr float kShowSeconds = 2;

std::string_view CardStylePicture(int style) {
    // The values run on from 3, so the backs are in the opposite order to the faces: 5 is the
    // fourth back and 6 the third.
    enum { kThirdFace = 3, kFourthFace, kFourthBack, kThirdBack };
    switch (style) {
        case kThirdFace: return "BtnImg/syset_select08.png";
        case kFourthFace: return "BtnImg/syset_select09.png";
        case kFourthBack: return "BtnImg/syset_select03.png";
        case kThirdBack: return "BtnImg/syset_select04.png";
        default: return {};
    }
}

}  // namespace

CZunBuySuccess* CZunBuySuccess::create(int packId) {
    auto* overlay = OpenScreen<CZunBuySuccess>(StageTag::PurchaseSuccess);
    overlay->InitBuySuccess(packId);
    return overlay;
}

CZunBuySuccess* CZunBuySuccess::create2(int imageId, bool withCaption) {
    auto* overlay = OpenScreen<CZunBuySuccess>(StageTag::PurchaseSuccess);
    overlay->InitUnlockSuccess(imageId, withCaption);
    return overlay;
}

void CZunBuySuccess::InitBuySuccess(int packId) {
    // Played before the lookup, so the sound is heard even for a pack that isn't found.
    NtfPlayBuy();
    const CZnGemExch* pack = GetGemExchCfg(packId);
    if (!pack) return;
    if (const std::string file = GetImgRes(pack->icon); !file.empty()) Add(Picture(file)).Centered().Z(10);
    SetBlocked(false);
    DelayAddSuccess("ImgTxt/imgTxtSuccessBuy.png");
    CloseAfter(kShowSeconds);
}

void CZunBuySuccess::InitUnlockSuccess(int imageId, bool withCaption) {
    // The image table goes first: a number it knows is never read as a card style.
    if (const std::string file = GetImgRes(imageId); !file.empty()) {
        Add(Picture(file)).At(568, 54, anchor::kBottom).Z(30);
    } else {
        Add(Picture("SmallImg/bkg_playclear01.png")).Centered().Z(20);
        Add(Picture(CardStylePicture(imageId))).Centered().Z(30);
    }
    SetBlocked(false);
    if (withCaption) DelayAddSuccess("ImgTxt/imgTxtSuccessUnLock.png");
    CloseAfter(kShowSeconds);
}

// The caption waits 0.3 seconds unseen and grows for another 0.3, so it stands at full size for
// the last 1.4 of the two seconds. Its Z keeps it above the pictures, which use 10 to 30.
void CZunBuySuccess::DelayAddSuccess(std::string_view caption) {
    Add(Picture(caption))
        .Centered()
        .Z(100)
        .Scale(0.01f)
        .Hidden()
        .Run(act::sequence({act::delay(0.3f), act::show(), act::scaleTo(0.3f, 1)}));
}
