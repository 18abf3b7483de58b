// The login screen's look. LoginFlow.cpp has what its buttons do.

#include "screens/login/Login.h"

#include "GavoUtil/BuildSwitches.h"
#include "engine/animation/Particles.h"
#include "platform/java/Device.h"
#include "screens/login/ServerChoice.h"

namespace {

// A button is 115 tall and stands on its lower-left corner, so at -150 its top edge is at -35,
// just out of sight.
constexpr float kBelowScreen = -150;

}  // namespace

// What differs between the login buttons. The light delays rise by 1.3 seconds from the top button
// to the bottom one (0, 1.3, 2.6, 3.9, 5.2), so the gleam travels down the column.
struct CZunLyrLgn::ButtonLook {
    Child tag;
    const char* plate;
    const char* pressedPlate;
    const char* icon;
    const char* words;
    float lightDelay;
};

// Looks for a login screen that is already open before popping what lies above it. Only such a
// screen needs NtfExecute here; a new one gets its buttons from OnFadeInOver.
CZunLyrLgn* CZunLyrLgn::create() {
    CZunLyrLgn* waiting = Find();
    g_stage->PopIfNot(waiting);
    // It has lain behind the role screen, with its buttons put away.
    if (waiting) waiting->NtfExecute();
    return OpenScreen<CZunLyrLgn>(StageTag::Login);
}

bool CZunLyrLgn::init() {
    NtfPlayBkgMusic("Sound/login.mp3");
    Add(Picture("BigBkg/bkg_General.png")).Centered().Z(1);
    Add(Picture("BigBkg/imgLoginMan.png")).Centered().Z(2);
    Add(Picture("ImgIcon/imgLogoNew.png")).At(30, height() - 7, anchor::kUpperLeft).Stretch({148, 134}).Z(5);
    Add(engine::create<engine::Particles>("BuilderAnimate/caidai.plist")).At(568, 700).Z(3);
    Add(NtfAddMaskLight("ImgAnim/mask_GoldRing.png", "ImgAnim/Linght_GoldRing.png", 255, 3)).At(640, 389).Z(3);
    AddStar({635, 396}, 1.5f, 0.8f);
    AddStar({650, 381}, 1.8f, 0.5f);
    Add(BoxedText("V" + GetBuildVer(), 20, {100, 36})).CornerAt(10, 5).Z(5);

    // The tag is how MoveOutSvrLyr finds the panel again once a way to log in is chosen.
    if (IsOnSvrList()) Add(CZunLyrSvr::create()).At(0, 100).Z(100).Tag(kServerPanel)->NtfEnterScene();
    return true;
}

// One twinkle lasts before + 0.35 + 0.35 + rest. Both stars come to 3 seconds (1.5 + 0.7 + 0.8 and
// 1.8 + 0.7 + 0.5), so the second keeps trailing the first by 0.3; change the two pauses together
// to keep them in step. The spin is a separate action, a full turn in 1.2 seconds.
void CZunLyrLgn::AddStar(Point place, float before, float rest) {
    Add(Picture("ImgAnim/imgStarLogin.png"))
        .At(place)
        .Z(4)
        .Scale(0.1f)
        .Run(act::forever({act::delay(before), act::scaleTo(0.35f, 1.2f), act::scaleTo(0.35f, 0.1f), act::delay(rest)}))
        .Run(act::forever(act::rotateBy(0.2f, 60)));
}

// The layer stays blocked until OnFadeInOver, half a second later, has put the buttons in place.
void CZunLyrLgn::NtfLoginFadeIn() {
    SetBlocked(true);
    NtfRunFadeIn(this, 1);
    after(0.5f, {this, &CZunLyrLgn::OnFadeInOver});
}

void CZunLyrLgn::OnFadeInOver() {
    AddButtons();
    g_stage->UnlockTouch();
    SetBlocked(false);
    // Otherwise the resource update goes on from here when it ends.
    if (IsOnLocalRes()) IsOnAutoLogin() ? QuickLogin() : ShowNoticeLayer();
}

// Running actions are stopped before the fade starts, so that the fade is not stopped with them.
// The exit is held back for a second to let it play.
void CZunLyrLgn::NtfExitScene() {
    StopAllAction(this);
    NtfRunFadeOut3(this, 0, 1);
    ExitWith(act::delay(1));
}

// The test is repeated here because BtnMoveOut plays its sound before making its own.
void CZunLyrLgn::NtfExecute() {
    if (IsOnMulLogin()) BtnMoveOut();
}

// With a single way to log in, the account button is put straight at its visible place and never
// flies. Otherwise all five start below the screen and BtnMoveOut brings them up.
void CZunLyrLgn::AddButtons() {
    auto account = AddLoginButton({kAccount, "MainBottons/btn_login01.png", "MainBottons/btn_login02.png",
                                   "MainBottons/img_login.png", "MainBottons/txt_Login01.png", 1.3f})
                       .OnTap({this, &CZunLyrLgn::OnClickAccount});
    account->Add(Picture("MainBottons/txt_Login02.png")).At(186, 34).Z(20);
    if (!IsOnMulLogin()) {
        account.At(410, 15);
        return;
    }
    AddLoginButton({kGuest, "MainBottons/btn_quick01.png", "MainBottons/btn_quick02.png", "MainBottons/img_quick.png",
                    "MainBottons/txt_quick.png", 0})
        .OnClick({this, &CZunLyrLgn::OnClickGuest});
    AddLoginButton({kQQ, "MainBottons/btn_QQ01.png", "MainBottons/btn_QQ02.png", "MainBottons/img_QQ.png",
                    "MainBottons/txt_QQ.png", 2.6f})
        .OnClick({this, &CZunLyrLgn::OnClickQQ});
    AddLoginButton({kWeChat, "MainBottons/btn_WeChat01.png", "MainBottons/btn_WeChat02.png",
                    "MainBottons/img_WeChat.png", "MainBottons/txt_WeChat.png", 3.9f})
        .OnClick({this, &CZunLyrLgn::OnClickWeixin});
    AddLoginButton({kWeibo, "MainBottons/btn_Weibo01.png", "MainBottons/btn_Weibo02.png", "MainBottons/img_Weibo.png",
                    "MainBottons/txt_Weibo.png", 5.2f})
        .OnClick({this, &CZunLyrLgn::OnClickWeiBo});
    BtnMoveOut();
}

// Every button starts below the screen; AddButtons moves it or has it flown in. Its tag is the
// handle by which FlyButton and EnableLoginBtn reach it.
Placed<CZunButton> CZunLyrLgn::AddLoginButton(const ButtonLook& look) {
    auto button = Add(Button({315, 115}, look.plate, look.pressedPlate)).At(796, kBelowScreen).Z(10).Tag(look.tag);
    button->Add(Picture(look.icon)).At(64, 58).Z(20);
    // The account button has a second line of words at 34, added by AddButtons, so its first line
    // sits higher than the single line of the others.
    button->Add(Picture(look.words)).At(186, look.tag == kAccount ? 67 : 58).Z(20);
    button->Add(Picture("MainBottons/imgLightLogin.png"))
        .Centered()
        .Z(-1)
        .Opacity(0)
        .Run(AddFideOutInImg(look.lightDelay));
    button->Add(NtfAddMaskLight3("ImgBtnLight/imgMaskLogin.png", "ImgBtnLight/imgSweepLogin.png", look.lightDelay, 1))
        .At(button->size().center())
        .Z(10);
    button->Add(AddBtnLightAnima(0.11f)).Centered().Z(15);
    return button;
}

void CZunLyrLgn::BtnMoveOut() {
    NtfPlaySound("Sound/UI_flyint.mp3");
    if (!IsOnMulLogin()) return;
    float delay = 0.5f;
    for (const auto& [tag, y] : {std::pair(kGuest, 505), {kAccount, 391}, {kQQ, 276}, {kWeChat, 158}, {kWeibo, 40}}) {
        FlyButton(tag, delay, 0.2f, {794, y});
        delay += 0.1f;
    }
}

// Sends the buttons off the screen, from the bottom one up. Each flight lasts as long as the step
// between starts, so they leave one after another: the first at 0.2 seconds, the last at 0.68.
// They stay children of the layer, ready for BtnMoveOut.
void CZunLyrLgn::BtnMoveIn() {
    if (!IsOnMulLogin()) return;
    float delay = 0.2f;
    for (const Child tag : {kWeibo, kWeChat, kQQ, kAccount, kGuest}) {
        FlyButton(tag, delay, 0.12f, {tag == kGuest ? 788 : 796, kBelowScreen});
        delay += 0.12f;
    }
}

// Does nothing for a button that has not been added yet. The target is absolute, so a flight that
// is cut short can be replaced from wherever the button then is.
void CZunLyrLgn::FlyButton(Child tag, float delay, float seconds, Point target) {
    Node* button = child(tag);
    if (!button) return;
    button->stopAllActions();  // A flight the other way may still be waiting for its turn.
    button->runAction(act::sequence({act::delay(delay), act::moveTo(seconds, target)}));
}

// With a single way to log in only the account button exists, and the other tags are passed over.
void CZunLyrLgn::EnableLoginBtn(bool enabled) {
    for (const Child tag : {kGuest, kAccount, kQQ, kWeChat, kWeibo}) {
        auto* button = child<CZunButton>(tag);
        if (!button) continue;
        button->SetEnable(enabled);
        // The plates have no disabled form.
        button->SetVisible(CZunButton::kNormal, true);
    }
}
