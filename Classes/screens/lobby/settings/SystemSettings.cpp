#include "screens/lobby/settings/SystemSettings.h"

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
    Add(Picture("SmallImg/bkg_GongYong_black.png")).At(568, 258).Z(2);
    AddTabs();
    tabs_[kSystem]->CallHandler();
    return true;
}

void CZunLyrSysetMain::AddTabs() {
    constexpr std::string_view kEnd = "BtnImg/btnTaskAnniu.png";
    Add(Picture("SmallImg/bkg_btn3.png")).CornerAt(377, 470).Z(2);
    const auto add = [this](Tab tab, std::string_view picture, std::string_view caption) {
        tabs_[tab] = Add(Button(picture, "BtnImg/btnTaskAnniu02.png"))
                         .At(377 + 124 * tab, 470)
                         .Z(10)
                         .Caption(caption)
                         .OnClick([this, tab] { ShowTab(tab); });
    };
    add(kSystem, kEnd, "系   统");
    add(kPrivacy, "BtnImg/btnTaskAnniuMiddle.png", "隐  私");
    add(kCardStyle, kEnd, "选  牌");
    tabs_[kCardStyle]->SetFlipXNomalImg(kEnd);
}

void CZunLyrSysetMain::ShowTab(Tab tab) {
    for (CZunButton* button : tabs_) button->ChangeSelect(button == tabs_[tab]);
    if (page_) {
        if (tab == tab_) return;
        CommitPage();
        page_->removeFromParent();
    }
    tab_ = tab;
    switch (tab) {
        case kPrivacy: page_ = CZunLyrYinsiSet::create(); break;
        case kCardStyle: page_ = CZunLyrSysetCard::create(); break;
        default: page_ = CZunLyrSyset::create();
    }
    Add(page_).Z(100);
}

// The redraw is the screen's and not the page's, which is gone before it is due.
void CZunLyrSysetMain::CommitPage() {
    if (!page_->TryToPostToSever()) return;
    syncing_ = true;
    if (tab_ != kPrivacy) NtfRefAfter(kEchoSeconds);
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
