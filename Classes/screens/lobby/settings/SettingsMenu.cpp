/*
 * Shows the settings menu and leads to its pages. Every route goes through ShowPage, whether a row
 * was tapped or a caller passed a page to create; in the second case the menu opens first and the
 * page after it. Some pages are screens of their own, while the rules viewer is a child of the
 * menu and is therefore told when the scene ends.
 */
#include "screens/lobby/settings/SettingsMenu.h"

#include "GavoCtrl/scroll/View.h"
#include "config/Lookups.h"
#include "platform/account/GameAccount.h"
#include "platform/web/WebView.h"
#include "screens/Screen.h"
#include "screens/lobby/settings/SystemSettings.h"
#include "screens/lobby/settings/WebPages.h"
#include "screens/login/account/AccountSettings.h"
#include "screens/shop/rewards/GiftCode.h"
#include "screens/tutorial/Welcome.h"
#include "screens/tutorial/rules/RulesViewer.h"

namespace {

bool OffersGiftCodes() {
    const CZnKeyValue1* key = GetValueByKey("SHOW_EXC_BTN");
    // Gift codes are offered when the key is absent; only a number of 0 or less hides them.
    return !key || key->number > 0;
}

CZunCell* Row(playSet_tag page) {
    // The page's distance from Menu names its two pictures, so reordering playSet_tag would give
    // rows the wrong icon and text. A page 2 after Menu uses img_playset02 and txt_playset02.
    const int number = static_cast<int>(page) - static_cast<int>(playSet_tag::Menu);
    CZunCell* row = CZunCell::create("BtnImg/btn_PlaySetMain01.png", "BtnImg/btn_PlaySetMain02.png");
    row->Add(Picture(Format("ImgIcon/img_playset0%d.png", number))).At(64, row->height() / 2).Z(5);
    row->Add(Picture(Format("ImgTxt/txt_playset0%d.png", number))).Centered().Z(5);
    return row;
}

void OnClickWen() {
    CZunLyrSysetMain::create();
}

void OnClickAbout() {
    CZunLyrSetAbout::create();
}

void OnClickProtocol() {
    CZunLyrSetAgrment::create();
}

}  // namespace

CZunLyrPlaySet* CZunLyrPlaySet::create(playSet_tag page) {
    auto* menu = OpenScreen<CZunLyrPlaySet>(StageTag::SettingsMenu);
    // init has already filled the rows, so asking for Menu here fills them a second time, which is
    // harmless because the view is reset first.
    menu->ShowPage(page);
    return menu;
}

bool CZunLyrPlaySet::init() {
    AddDialog("ImgTxt/txt_playmain.png");
    Add(Picture("NewTeach/imgGirl01.png")).CornerAt(130, 48).Z(2);
    rows_ = Add(CZunView::create({523, 437})).At(486, 73).Z(10);
    Add(Picture("SmallImg/bkg_playsetmain01.png")).At(rows_->bounds().center()).Z(2);
    InItBottonLayer();
    return true;
}

void CZunLyrPlaySet::InItBottonLayer() {
    using enum playSet_tag;
    rows_->ResetView();
    for (const playSet_tag page : {Tutorial, System, GiftCode, Logout, Rules, About, Agreement}) {
        // The row is left out altogether, and the rows after it move up without a gap.
        if (page == GiftCode && !OffersGiftCodes()) continue;
        rows_->AddViewCell(Describe(Row(page)).OnTap([this, page] { ShowPage(page); }));
    }
    rows_->NtfLayoutCell();
}

void CZunLyrPlaySet::ShowPage(playSet_tag page) {
    switch (page) {
        case playSet_tag::Menu: InItBottonLayer(); break;
        case playSet_tag::Tutorial: OnClickLearn(); break;
        case playSet_tag::System: OnClickWen(); break;
        case playSet_tag::GiftCode: OnClickGiftCode(); break;
        case playSet_tag::Logout: g_GmAcc->OnClickLogout(); break;
        case playSet_tag::Rules: OnClickHelp(); break;
        case playSet_tag::About: OnClickAbout(); break;
        case playSet_tag::Agreement: OnClickProtocol(); break;
    }
}

void CZunLyrPlaySet::OnClickLearn() {
    // The tutorial takes the menu's place, whereas the other pages leave the menu open themselves.
    CGavoHelpMain::create();
    Close();
}

void CZunLyrPlaySet::OnClickGiftCode() {
    Describe(CZunLyrExchGift::create()).At(width() / 2, height() - 142, anchor::kTop);
}

void CZunLyrPlaySet::OnClickHelp() {
    // The tag shows whether a viewer is already there, so a repeated tap does not stack a second
    // one.
    if (!child(kRulesViewer)) Add(CZunLyrHelp::create()).Z(50).Tag(kRulesViewer);
}

// The viewer may have the host's web view open, which would outlive the menu.
void CZunLyrPlaySet::NtfExitScene() {
    // The viewer is there only if the rules were opened. The base class's own exit runs in either
    // case.
    if (auto* viewer = child<CZunLyrHelp>(kRulesViewer)) viewer->NtfExitScene();
    PopupLayer::NtfExitScene();
}

void CZunLyrPlaySet::OnClickZhang() {
    CZunLyrAccset::create();
}

void CZunLyrPlaySet::OnClickBack() {
    // The back button has to close the web view too, since closing the menu alone would leave that
    // to chance.
    GavoCloseWebView();
    Close();
}
