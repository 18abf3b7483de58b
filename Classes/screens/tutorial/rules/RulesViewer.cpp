#include "screens/tutorial/rules/RulesViewer.h"

#include "platform/web/WebView.h"
#include "screens/Screen.h"
#include "screens/tutorial/rules/RulesPages.h"

namespace {

constexpr int kBeforeTheMenu = -100;
constexpr Size kTabSize{124, 44};
constexpr Point kTabBarCentre{568, 560};
constexpr Point kPageCorner{114, 47};
constexpr int kPageZ = 50;

}  // namespace

bool CZunLyrHelp::init() {
    AddFrame();
    AddBackButton();
    Add(Picture("SmallImg/bkg_GongYong_black.png")).At(568, 284).Stretch({917, 475}).Z(2);
    Add(Picture("SmallImg/bkg_GongYong_black01.png")).At(568, 47).Z(2);
    Add(Picture("SmallImg/bkg_btn4.png")).At(kTabBarCentre).Z(3);

    Point corner = kTabBarCentre - Point(2 * kTabSize.width, kTabSize.height / 2);
    const auto addTab = [&](std::string_view words, std::string_view picture, auto handler) -> CZunButton* {
        auto tab = Add(Button(kTabSize, picture, "BtnImg/btnTaskAnniu02.png")).At(corner).Z(30);
        corner.x += kTabSize.width;
        return tab.Caption(words).OnTap({this, handler});
    };
    CZunButton* first = addTab("玩法介绍", "BtnImg/btnTaskAnniu.png", &CZunLyrHelp::OnClickWanfa);
    addTab("牌型介绍", "BtnImg/btnTaskAnniuMiddle.png", &CZunLyrHelp::OnClickPaixing);
    addTab("牌型加分", "BtnImg/btnTaskAnniuMiddle.png", &CZunLyrHelp::OnClickJiaFen);
    addTab("比赛介绍", {}, &CZunLyrHelp::OnClickBiSaiJieShao)->SetFlipXNomalImg("BtnImg/btnTaskAnniu.png");

    OnClickWanfa(first);
    GavoLockWebView(true);
    setTouchPriority(kBeforeTheMenu);
    SetBlocked(false);
    return true;
}

void CZunLyrHelp::NtfExitScene() {
    GavoCloseWebView();
    CloseOtherLayer(kNoPage);
    PopupLayer::NtfExitScene();
}

void CZunLyrHelp::OnClickWanfa(CZunButton* tab) {
    if (Choose(tab, kPlay)) Add(CZunLyrPlayType::create()).At(kPageCorner).Z(kPageZ).Tag(kPlay);
}

void CZunLyrHelp::OnClickPaixing(CZunButton* tab) {
    if (Choose(tab, kHandTypes)) Add(CZunLyrCardType::create()).At(kPageCorner).Z(kPageZ).Tag(kHandTypes);
}

void CZunLyrHelp::OnClickJiaFen(CZunButton* tab) {
    if (Choose(tab, kRoyalties)) Add(CZunLyrAddScore::create()).At(kPageCorner).Z(kPageZ).Tag(kRoyalties);
}

void CZunLyrHelp::OnClickBiSaiJieShao(CZunButton* tab) {
    if (Choose(tab, kTournaments)) Add(CZunLyrGameIntroduction::create()).At(kPageCorner).Z(kPageZ).Tag(kTournaments);
}

bool CZunLyrHelp::Choose(CZunButton* tab, Page page) {
    if (page != kPlay) GavoCloseWebView();
    NtfPlayDefBtnSnd();
    if (selected_tab_) selected_tab_->NtfUnselected();
    selected_tab_ = tab;
    tab->NtfSelected();
    CloseOtherLayer(page);
    return !child(page);
}

void CZunLyrHelp::CloseOtherLayer(Page kept) {
    for (Page page : {kPlay, kHandTypes, kRoyalties, kTournaments}) {
        if (auto* layer = child<RulesPage>(page); layer && page != kept) layer->NtfExitScene();
    }
}
