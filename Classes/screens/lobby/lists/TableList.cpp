#include "screens/lobby/lists/TableList.h"

#include "GavoCtrl/scroll/ViewLRCenter.h"
#include "GavoUtil/text/Numbers.h"
#include "model/store/DataStore.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/lobby/lists/TableCards.h"
#include "stage/WakeScreenBelow.h"

namespace {

constexpr float kPollSeconds = 5;
constexpr float kVipRefreshSeconds = 30;
constexpr size_t kMostAnteButtons = 7;
constexpr int kCarouselZ = 100;
constexpr int kControlZ = 120;
/// The tab and ante buttons lie on the carousel.
constexpr int kCarouselPriority = 1;

/// Levels of one ante share a button only where they follow one another.
std::vector<int> AntesOf(CZnBrdType type) {
    std::vector<int> antes;
    for (const CZnBoardItm& level : g_pDTMng->GetBoardInIOf(type)) {
        if (antes.size() == kMostAnteButtons) break;
        if (antes.empty() || antes.back() != level.ante) antes.push_back(level.ante);
    }
    return antes;
}

}  // namespace

bool TableList::init() {
    AddDecoration();
    carousel_ = Add(CZunViewLRCenter::create({width(), 550})).At(0, 10).Z(kCarouselZ).Priority(kCarouselPriority);
    to_ordinary_ = AddTabButton("BtnImg/btn_PT_table01.png", "BtnImg/btn_PT_table02.png");
    to_vip_ = AddTabButton("BtnImg/btn_VIP_table01.png", "BtnImg/btn_VIP_table03.png");
    Describe(to_ordinary_).OnTap({this, &TableList::OnClickPthome});
    Describe(to_vip_).OnTap({this, &TableList::OnClickGbhome});
    Add(CreateBackBtn()).At(width() - 74, height() - 67).Z(kControlZ).OnClose({this, &TableList::NtfExitScene});

    OnPTEvn();
    updateTablePlayerNum();
    schedule(&TableList::updateTablePlayerNum, kPollSeconds);
    return true;
}

void TableList::AddDecoration() {
    Add(Picture("BigBkg/bkg_playcardpt.png")).CornerAt(0, 0);
    vip_background_ = Add(Picture("BigBkg/bkg_playcardbz.png")).CornerAt(0, 0);
    AddTo(vip_background_, Picture("SmallImg/imgTopLight.png"))
        .At(width() / 2, height() - 88, anchor::kTop)
        .Scale(1.5f);

    constexpr std::string_view kEdge = "SmallImg/imgBZMaskLeft.png";
    Add(Picture(kEdge)).CornerAt(0, 0).Z(kCarouselZ + 1);
    Add(Picture(kEdge)).At(width(), 0, anchor::kLowerRight).FlipX().Z(kCarouselZ + 1);
    Add(Picture("SmallImg/bkg_playcardjb_tiao.png")).CornerAt(0, height() - 88).Z(kCarouselZ + 2);
    title_ = Add(engine::create<Sprite>()).At(548, 594).Z(kControlZ);
}

CZunButton* TableList::AddTabButton(std::string_view picture, std::string_view stencil) {
    CZunButton* button = Add(Button(picture)).At(910, 420).Z(kControlZ).Grows();
    button->Add(NtfAddMaskLight2(stencil, "BtnImg/btn_VIP_table02.png", 0, 2)).At(button->size().center()).Z(5);
    return button;
}

void TableList::NtfEnterScene() {
    SetBlocked(false);
}

void TableList::NtfExitScene() {
    ExitWith(act::delay(0.2f), WakeScreenBelow);
}

void TableList::updateTablePlayerNum() const {
    CZnCSReqDT::PostToSever(DataSet::PlayersPerLevel);
}

void TableList::RequestVipTables() const {
    CZnCSReqDT::PostToSever(kind_.vipTables);
}

// The tabs. Only the button of the other tab shows.

void TableList::ShowTab(bool vip) {
    vip_tab_ = vip;
    vip_background_->setVisible(vip);
    to_ordinary_->setVisible(vip);
    to_vip_->setVisible(!vip);
    title_->setPicture(vip ? "ImgTxt/txt_playcardbz02.png" : "ImgTxt/txt_playcardbz01.png");
    for (CZunButton* button : std::exchange(ante_buttons_, {})) button->removeFromParent();
}

void TableList::OnClickPthome() {
    NtfPlayDefBtnSnd();
    OnPTEvn();
}

void TableList::OnPTEvn() {
    ShowTab(false);
    unschedule(&TableList::UpDateTable);
    carousel_->ResetView();
    g_pDTMng->TryReloadBoardInI();
    InitLayerPT();
}

void TableList::OnClickGbhome() {
    ShowTab(true);
    FullScreenBtn();
    if (kind_.refreshesVipTab) schedule(&TableList::UpDateTable, kVipRefreshSeconds);
    ShowAllTable();
}

void TableList::InitLayerPT() {
    for (const CZnBoardItm& level : g_pDTMng->GetBoardInIOf(kind_.ordinary)) {
        carousel_->AddViewCell(GavoTableCell::create(level, kind_.levelTable, {this, &TableList::OnClickItem}));
    }
    FinishCarousel(true);
}

void TableList::InitLayerGB(int ante, bool fromFirstCard) {
    ante_filter_ = ante;
    NtfRefAfter(kPollSeconds);
    carousel_->ResetView();
    for (const auto& [id, table] : g_pDTMng->GetTableObjDTOf(kind_.vip)) AddTreatTable(table);
    for (const CZnBoardItm& level : g_pDTMng->GetBoardInIOf(kind_.vip)) {
        if (ante != kAllAntes && level.ante != ante) continue;
        carousel_->AddViewCell(VipLevelCard(level, kind_.vipTable, {this, &TableList::OnClickItem}));
    }
    FinishCarousel(fromFirstCard);
}

// No filter hides a table at which the player sits.
void TableList::AddTreatTable(const CZnTrtTbl& table) {
    const CZnBoardItm* level = g_pDTMng->GetBoardInI(table.levelId);
    if (!level) return;
    if (ante_filter_ != kAllAntes && level->ante != ante_filter_ && !g_pDTMng->HasJonTable(table.tableId)) return;
    CZunCell* card = VipTableCard(table, *level, kind_.vipTable, {this, &TableList::OnClickJnTreat});
    carousel_->AddViewCell(Describe(card).OnTap({this, &TableList::OnClickTreat}));
}

void TableList::FinishCarousel(bool fromFirstCard) {
    carousel_->UpdateContent();
    if (fromFirstCard) carousel_->InitView();
    carousel_->setContentPos();
}

// Keeping the VIP tab fresh: every answer rebuilds it, and every rebuild asks again a little later.

void TableList::RefLayerGB() {
    if (vip_tab_) InitLayerGB(ante_filter_, ante_filter_ != kAllAntes);
}

void TableList::RefMine() {
    if (vip_tab_) RequestVipTables();
}

void TableList::UpDateTable() {
    RequestVipTables();
    ShowAllTable();
}

// The ante filter.

void TableList::FullScreenBtn() {
    constexpr Size kButton{150, 63};
    const auto add = [this](CZunButton* button, int ante) {
        const float x = 3 + 140 * static_cast<float>(ante_buttons_.size());
        ante_buttons_.push_back(button);
        return Add(button).At(x, 5).Z(kControlZ).UserValue(ante);
    };
    add(Button(kButton, "BtnImg/btn_playcardRed01.png", "BtnImg/btn_playcardRed02.png"), kAllAntes)
        .Caption("全   部", 20, color::kOrangeOutline)
        .OnTap({this, &TableList::ShowAllTable});
    for (const int ante : AntesOf(kind_.vip)) {
        add(Button(kButton, "BtnImg/btn_playcardbz01.png", "BtnImg/btn_playcardbz02.png"), ante)
            .Caption(GavoNumTransfer(ante), 20, color::kBlueOutline)
            .OnTap([this, ante] { ScreenAnte(ante); });
    }
}

void TableList::ScreenAnte(int ante) {
    for (CZunButton* button : ante_buttons_) button->ChangeSelect(button->userValue() == ante);
    InitLayerGB(ante, true);
}

void TableList::ShowAllTable() {
    NtfPlayDefBtnSnd();
    ScreenAnte(kAllAntes);
}
