/*
 * Shows one rules page at a time under a strip of tabs. A page is a child tagged with its Page
 * value, and these tags are the only record of what is open. A tab's handler asks Choose to close
 * the other pages, and adds its own page only when no child has that tag yet.
 */
#include "screens/tutorial/rules/RulesViewer.h"

#include "GavoCtrl/TabStrip.h"
#include "platform/web/WebView.h"
#include "screens/Screen.h"
#include "screens/tutorial/rules/RulesPages.h"

namespace {

constexpr int kBeforeTheMenu = -100;
// The play rules' list stands a little lower than the other pages.
constexpr Point kPlayCorner{114, 50};
constexpr Point kPageCorner{114, 52};
constexpr int kPageZ = 50;

}  // namespace

bool CZunLyrHelp::init() {
    AddFrame();
    AddBackButton().At(GetBackBtnPos() + Point(3, 3));
    Add(Picture("SmallImg/bkg_GongYong_black.png")).At(568, 284).Stretch({917, 475}).Z(2);
    Add(Picture("SmallImg/bkg_GongYong_black01.png")).At(568, 47).Z(2);
    Add(TabStrip::create({{"玩法介绍", {this, &CZunLyrHelp::OnClickWanfa}},
                          {"牌型介绍", {this, &CZunLyrHelp::OnClickPaixing}},
                          {"牌型加分", {this, &CZunLyrHelp::OnClickJiaFen}},
                          {"比赛介绍", {this, &CZunLyrHelp::OnClickBiSaiJieShao}}}))
        .CenterAt(568, 560)
        .Z(30);

    NtfPlayDefBtnSnd();
    // The first page opens through the same handler as a tap on its tab, so it gets the same
    // corner, z and tag.
    OnClickWanfa();
    GavoLockWebView(true);
    setTouchPriority(kBeforeTheMenu);
    SetBlocked(false);
    return true;
}

void CZunLyrHelp::NtfExitScene() {
    GavoCloseWebView();
    // kNoPage equals none of the four tags, so this closes whichever page is open.
    CloseOtherLayer(kNoPage);
    PopupLayer::NtfExitScene();
}

void CZunLyrHelp::OnClickWanfa() {
    if (Choose(kPlay)) Add(CZunLyrPlayType::create()).At(kPlayCorner).Z(kPageZ).Tag(kPlay);
}

void CZunLyrHelp::OnClickPaixing() {
    if (Choose(kHandTypes)) Add(CZunLyrCardType::create()).At(kPageCorner).Z(kPageZ).Tag(kHandTypes);
}

void CZunLyrHelp::OnClickJiaFen() {
    if (Choose(kRoyalties)) Add(CZunLyrAddScore::create()).At(kPageCorner).Z(kPageZ).Tag(kRoyalties);
}

void CZunLyrHelp::OnClickBiSaiJieShao() {
    if (Choose(kTournaments)) Add(CZunLyrGameIntroduction::create()).At(kPageCorner).Z(kPageZ).Tag(kTournaments);
}

// A tap on the tab of the page that is already open finds its child and gives false, so the page
// is neither rebuilt nor doubled.
bool CZunLyrHelp::Choose(Page page) {
    if (page != kPlay) GavoCloseWebView();
    CloseOtherLayer(page);
    return !child(page);
}

void CZunLyrHelp::CloseOtherLayer(Page kept) {
    for (Page page : {kPlay, kHandTypes, kRoyalties, kTournaments}) {
        if (auto* layer = child<RulesPage>(page); layer && page != kept) layer->NtfExitScene();
    }
}
