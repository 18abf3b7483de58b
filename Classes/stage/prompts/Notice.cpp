/*
 * Builds a framed announcement whose page a web view draws over the panel, and takes it down
 * again. The close button and a touch outside the frame go through NtfExitScene, which closes the
 * web view and leaves after a short delay. The back key closes the web view too, but removes the
 * layer at once.
 */
#include "stage/prompts/Notice.h"

#include <utility>

#include "GavoCtrl/Button.h"
#include "GavoCtrl/helpers/HitTest.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoUtil/Log.h"
#include "config/Deployment.h"
#include "platform/web/WebView.h"
#include "stage/Stage.h"

bool CGavoNotice::init() {
    // A message box that is already up is sent away through its own exit before the notice is
    // built.
    if (CZunLayer* box = g_stage->GetLayer(StageTag::MessageBox)) box->NtfExitScene();

    setSize({796, 499});
    setPosition(kDesignSize.center() - size().center() + Point(0, 8));
    Add(Picture(kDimPicture)).At(398, 239.5).Stretch({1136, 650}).Z(5);
    Sprite* panel = Add(Picture("SmallImg/bkgNotice.png")).CornerAt(0, 0).Stretch(size()).Z(15);
    Add(Animation("gonggaodonghua", Skeleton::Loop::Forever)).At(398, 466).Z(20);
    Add(Button("BtnImg/btn_Back01.png")).At(734, 439).Z(50).Grows().OnClose({this, &CGavoNotice::NtfExitScene});

    // The host draws the page, so its place is given on the screen, and from the top.
    const float left = localToWorld({}).x;
    EngineLog("CGavoNotice x = %f", left);
    web_view_ = AddTo(panel, FMLayerWebView::create()).Anchor(anchor::kLowerLeft).At(left + 6, 165);
    web_view_->setSize({784, 390});
    web_view_->openURL(g_deployment.webSite + "gameupdate/UpdateAndroid.html");

    setKeysEnabled(true);
    SetBlocked(false);
    return true;
}

void CGavoNotice::CloseWebView() {
    // Emptying the field before the close makes a repeat harmless: when onExit calls this after
    // NtfExitScene or the back key, it finds null and does nothing.
    if (FMLayerWebView* view = std::exchange(web_view_, nullptr)) view->closeWebView();
}

void CGavoNotice::NtfExitScene() {
    CloseWebView();
    ExitWith(act::delay(0.2f));
}

bool CGavoNotice::touchBegan(const Touch& touch) {
    if (IsBlocked()) return true;
    if (IsTouchOn(this, touch)) {
        CZunLayer::touchBegan(touch);
    } else {
        NtfExitScene();
    }
    return true;
}

bool CGavoNotice::keyPressed(engine::input::Key key) {
    if (key != engine::input::Key::Back) return false;
    EngineLog("CGavoNotice: back key");
    CloseWebView();
    removeFromParent();
    return true;
}
