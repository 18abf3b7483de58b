#include "screens/lobby/settings/SystemSettings.h"

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/TabStrip.h"
#include "platform/web/WebView.h"
#include "screens/Screen.h"
#include "screens/lobby/settings/CardStylePage.h"
#include "screens/lobby/settings/SwitchPages.h"
#include "screens/table/manager/TableManager.h"

namespace {

/// By then the server has echoed a change as the player's values.
constexpr float kEchoSeconds = 0.5f;
constexpr float kSyncSeconds = 1;

}  // namespace

CZunLyrSysetMain* CZunLyrSysetMain::create() {
    return OpenScreen<CZunLyrSysetMain>(StageTag::SystemSettings);
}

bool CZunLyrSysetMain::init() {
    AddDialog("ImgTxt/txt_playtitle.png");
    AddWell(this);
    // Our tabs abut on their strip, so they stand 124 points apart rather than 123.
    Add(TabStrip::create({{"系   统", {this, &CZunLyrSysetMain::OnClickPlaySet}},
                          {"隐  私", {this, &CZunLyrSysetMain::OnClickPrivacy}},
                          {"选  牌", {this, &CZunLyrSysetMain::OnClickPlayCard}}}))
        .At(377, 470)
        .Z(10)
        ->Open(0);
    NtfPlayDefBtnSnd();
    return true;
}

void CZunLyrSysetMain::ShowTab(Tab tab) {
    if (page_) {
        if (tab == tab_) return;
        CommitPage();
        page_->removeFromParent();
    }
    tab_ = tab;
    switch (tab) {
        case Tab::Privacy: page_ = CZunLyrYinsiSet::create(); break;
        case Tab::CardStyle: page_ = CZunLyrSysetCard::create(); break;
        case Tab::System: page_ = CZunLyrSyset::create(); break;
    }
    Add(page_).Z(100);
}

// The redraw is the screen's and not the page's, which is gone before it is due. Only the four colours
// need it: a new card face or back is redrawn by the player's value itself.
void CZunLyrSysetMain::CommitPage() {
    if (!page_->TryToPostToSever()) return;
    syncing_ = true;
    if (tab_ == Tab::System) NtfRefAfter(kEchoSeconds);
}

void CZunLyrSysetMain::RefMine() {
    if (CZunTableMng* tables = FindTableManager()) tables->RefFourColorCrd();
}

void CZunLyrSysetMain::OnClickBack() {
    GavoCloseWebView();
    CommitPage();
    NtfExitScene();
}

void CZunLyrSysetMain::NtfExitScene() {
    if (syncing_) NtfBeginWait("正在同步设置 ...", kSyncSeconds);
    ExitWith(act::delay(syncing_ ? kSyncSeconds : 0));
}
