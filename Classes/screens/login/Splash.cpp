#include "screens/login/Splash.h"

#include "engine/draw/Texture.h"
#include "model/flow/GameStates.h"

namespace {

/// What most screens show the first time they open, or the hall shows when it comes: decoded while the splash runs,
/// they are ready by then. A picture that the pack keeps on a shared atlas brings the whole atlas.
constexpr std::string_view kSharedPictures[] = {
    // the dialog frame, its panel and its back button
    "SmallImg/bkgLittleFrame.png",
    "SmallImg/bkg_GongYong_black.png",
    "BtnImg/btn_BackNew.png",
    // the login screen and the hall
    "BigBkg/bkg_General.png",
    "BigBkg/imgBkgMain.png",
    "BigBkg/imgLightMain.png",
    "BigBkg/imgWoman1.png",
    "BigBkg/imgWomanDown.png",
    "BigBkg/imgEye01.png",
    "BigBkg/imgEye02.png",
    "BigBkg/imgEye03.png",
    "SmallImg/A11_beijing01.png",
    "SmallImg/A1_dibubeijing.png",
    // the lists' ground and top bar, and the rows of tasks and settings
    "BigBkg/bkg_line.png",
    "SmallImg/bkg_playcardjb_tiao.png",
    "SmallImg/bkg_task_list.png",
    // the hostess who guides through the settings and the tutorial
    "NewTeach/imgGirl01.png",
    // one picture of each atlas that several screens show: the items, the friends' pictures, the player card's
    "ImgItem/flower.png",
    "SmallImg/imgSearch.png",
    "SmallImg/imgProgress01.png",
};

}  // namespace

CZunLyrStart* CZunLyrStart::create() {
    auto* splash = engine::create<CZunLyrStart>();
    splash->setTag(StageTag::Splash);
    g_stage->addScene(splash);
    return splash;
}

bool CZunLyrStart::init() {
    engine::Texture::preload(kSharedPictures);
    WhiteFideIn();
    return true;
}

void CZunLyrStart::WhiteFideIn() {
    NtfStopBkgMusic();
    Add(Picture("SmallImg/imgWhite.png")).Centered().Stretch(kDesignSize);
    after(2, {this, &CZunLyrStart::NtfShowLogo});
}

void CZunLyrStart::NtfShowLogo() {
    Add(Animation("zaz-piantoudonghua-zuizhongban")).At(568, 320).Z(10);
    DelayedSound();
    after(4.3f, {this, &CZunLyrStart::OnDelayOverCall});
}

void CZunLyrStart::DelayedSound() {
    NtfPlaySound("Sound/BeginAnimation.mp3");
}

void CZunLyrStart::OnDelayOverCall() {
    OnFadeOutCall();
    // The back key is ignored for as long as the splash is there.
    removeFromParent();
}

void CZunLyrStart::OnFadeOutCall() {
    g_stage->trans_to(CZunGmLogin());
}
