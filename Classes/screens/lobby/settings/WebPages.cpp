#include "screens/lobby/settings/WebPages.h"

#include "GavoUtil/Log.h"
#include "config/Deployment.h"
#include "platform/web/WebView.h"
#include "screens/Screen.h"

CZunLyrSetAbout* CZunLyrSetAbout::create() {
    return OpenScreen<CZunLyrSetAbout>(StageTag::About);
}

CZunLyrSetAgrment* CZunLyrSetAgrment::create() {
    return OpenScreen<CZunLyrSetAgrment>(StageTag::Agreement);
}

bool SitePage::init() {
    Sprite* frame = AddFrame();
    AddTitle(title_);
    AddBackButton();
    EngineLog("ShowWebView:Android  x=%f", frame->worldBounds().left());

    // The host reads the place as a screen's, y from the top: this centres the page in our frame, below its header.
    view_ = AddTo(frame, FMLayerWebView::create()).At(109, 138);
    view_->setSize({frame->width() - 50, 438});
    view_->openURL(g_deployment.webSite + std::string(path_));
    return true;
}

void SitePage::OnClickBack() {
    GavoCloseWebView();
    Close();
}

void SitePage::NtfExitScene() {
    if (view_) view_->closeWebView();
    ExitWith(act::delay(0.2f));
}
