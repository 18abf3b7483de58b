#include "screens/login/Splash.h"

#include "model/flow/GameStates.h"

CZunLyrStart* CZunLyrStart::create() {
    auto* splash = engine::create<CZunLyrStart>();
    splash->setTag(StageTag::Splash);
    g_stage->addScene(splash);
    return splash;
}

bool CZunLyrStart::init() {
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
