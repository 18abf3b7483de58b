/*
 * Runs the screen on which a player picks a table, with an ordinary and a VIP tab that share one
 * carousel. OnChangeView fills the carousel when the tab changes: InitLayerPT from the ordinary
 * levels, InitLayerGB from open VIP tables followed by VIP levels. The ante buttons call
 * InitLayerGB again with a filter, kept in ante_filter_ so that later rebuilds respect it. While
 * the VIP tab shows, each rebuild sets a time for RefMine to ask the server, and the answer
 * rebuilds through RefLayerGB. Player counts are polled separately, on either tab.
 */
#include "screens/lobby/lists/TableList.h"

#include "GavoCtrl/scroll/ViewLRCenter.h"
#include "GavoUtil/text/Numbers.h"
#include "model/store/DataStore.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/lobby/lists/TableCards.h"
#include "stage/WakeScreenBelow.h"

namespace {

// Sets both the polling of player counts and the pause between a rebuild of the VIP tab and its
// next request.
constexpr float kPollSeconds = 5;
constexpr float kVipRefreshSeconds = 30;
// Also keeps the tags apart: the ante buttons take 2005 to 2011, and 2012 belongs to the VIP
// background.
constexpr size_t kMostAnteButtons = 7;
constexpr int kCarouselZ = 100;
constexpr int kControlZ = 120;
/// The tab and ante buttons lie on the carousel.
constexpr int kCarouselPriority = 1;
constexpr float kAnteFontSize = 20;
/// The ante buttons' labels once an ante has been chosen.
constexpr Color kChosenAnteOutline{18, 17, 151};

}  // namespace

bool TableList::init() {
    AddDecoration();
    carousel_ = Add(CZunViewLRCenter::create({width(), 550}))
                    .At(0, 10)
                    .Z(kCarouselZ)
                    .Tag(kCarousel)
                    .Priority(kCarouselPriority);
    // Both tab buttons stand on the same spot, which works because ShowTab hides one of them.
    to_ordinary_ = AddTabButton("BtnImg/btn_PT_table01.png", "BtnImg/btn_PT_table02.png", kToOrdinary);
    to_vip_ = AddTabButton("BtnImg/btn_VIP_table01.png", "BtnImg/btn_VIP_table03.png", kToVip);
    Describe(to_ordinary_).OnTap({this, &TableList::OnClickPthome});
    Describe(to_vip_).OnTap({this, &TableList::OnClickGbhome});
    Add(CreateBackBtn())
        .At(width() - 74, height() - 67)
        .Z(kControlZ)
        .Tag(kBack)
        .OnClose({this, &TableList::NtfExitScene});

    // Opens the ordinary tab. It needs the carousel, the title and both tab buttons, so it follows
    // them; as no tab is selected yet, OnChangeView is sure to build the cards.
    OnPTEvn();
    // Asks at once, so that the counts need not wait for the first timed poll.
    updateTablePlayerNum();
    schedule(&TableList::updateTablePlayerNum, kPollSeconds);
    return true;
}

void TableList::AddDecoration() {
    Add(Picture("BigBkg/bkg_playcardpt.png")).CornerAt(0, 0);
    vip_background_ = Add(Picture("BigBkg/bkg_playcardbz.png")).CornerAt(0, 0).Tag(kVipBackground).Hidden();
    // The light falls from under the title strip onto the dealer, half as large again so that it reaches the table.
    AddTo(vip_background_, Picture("SmallImg/imgTopLight.png"))
        .At(width() / 2, height() - 88, anchor::kTop)
        .Scale(1.5f);

    constexpr std::string_view kEdge = "SmallImg/imgBZMaskLeft.png";
    // Over the carousel, whose cards slide under both edges; the title strip lies one step higher
    // still.
    Add(Picture(kEdge)).CornerAt(0, 0).Z(kCarouselZ + 1);
    Add(Picture(kEdge)).At(width(), 0, anchor::kLowerRight).FlipX().Z(kCarouselZ + 1);
    Add(Picture("SmallImg/bkg_playcardjb_tiao.png")).CornerAt(0, height() - 88).Z(kCarouselZ + 2);
    // Has no picture until ShowTab chooses one for the tab.
    title_ = Add(engine::create<Sprite>()).At(548, 594).Z(kControlZ).Tag(kTitle);
}

CZunButton* TableList::AddTabButton(std::string_view picture, std::string_view stencil, Child tag) {
    CZunButton* button = Add(Button(picture)).At(910, 420).Z(kControlZ).Tag(tag);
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
    to_ordinary_->setVisible(vip);
    to_vip_->setVisible(!vip);
    title_->setPicture(vip ? "ImgTxt/txt_playcardbz02.png" : "ImgTxt/txt_playcardbz01.png");
}

void TableList::OnClickPthome() {
    selected_ante_ = nullptr;
    NtfPlayDefBtnSnd();
    // The part shared with init. What follows clears away things that only a visit to the VIP tab
    // leaves behind.
    OnPTEvn();
    RemoveAnteButtons();
    vip_background_->setVisible(false);
}

void TableList::OnPTEvn() {
    // Content first, then ShowTab, the reverse of OnClickGbhome. A subclass may clear its own
    // ordinary content in ShowTab(true), which therefore has to run before the VIP cards are
    // built.
    OnChangeView(to_ordinary_, Tab::Ordinary);
    ShowTab(false);
    unschedule(&TableList::UpDateTable);
}

void TableList::OnClickGbhome() {
    selected_ante_ = nullptr;
    NtfPlayDefBtnSnd();
    vip_background_->setVisible(true);
    ShowTab(true);
    OnChangeView(to_vip_, Tab::Vip);
    if (kind_.refreshesVipTab) schedule(&TableList::UpDateTable, kVipRefreshSeconds);
    // Chooses "all" and rebuilds even when the VIP tab was already open and OnChangeView did
    // nothing, so this call always drops an earlier ante. On a first visit the button exists by
    // now, because OnChangeView has just made it.
    if (auto* all = child<CZunButton>(kAllAntesButton)) ShowAllTable(all);
}

// Pressing the tab that already shows rebuilds nothing.
void TableList::OnChangeView(CZunButton* button, Tab tab) {
    if (button != selected_tab_) {
        if (selected_tab_) selected_tab_->NtfUnselected();
        selected_tab_ = button;
        if (tab == Tab::Ordinary) {
            vip_tab_ = false;
            carousel_->ResetView();
            g_pDTMng->TryReloadBoardInI();
            InitLayerPT();
        } else {
            // Must come before InitLayerGB, which returns at once while this is false.
            vip_tab_ = true;
            InitLayerGB(kAllAntes, true);
            // Reads its antes from vip_levels_, so it has to follow a build with all antes; after
            // a filtered one the row would offer only the chosen ante.
            FullScreenBtn();
        }
    }
    button->NtfSelected();
}

void TableList::InitLayerPT() {
    for (const CZnBoardItm& level : g_pDTMng->GetBoardInIOf(kind_.ordinary)) {
        carousel_->AddViewCell(GavoTableCell::create(level, kind_.levelTable, {this, &TableList::OnClickItem}));
    }
    FinishCarousel(true);
}

void TableList::InitLayerGB(int ante, bool fromFirstCard) {
    // Keeps VIP cards out of the carousel while it shows the ordinary levels.
    if (!vip_tab_) return;
    // Stored before the tables are added, since AddTreatTable filters by the member and not by the
    // parameter.
    ante_filter_ = ante;
    // Leads to RefMine, which requests the tables. The answer comes to RefLayerGB and so back
    // here, which keeps the cycle going.
    NtfRefAfter(kPollSeconds);
    carousel_->ResetView();
    vip_levels_.clear();
    // Open tables come before the levels, so they are the first cards that the player meets.
    for (const auto& [id, table] : g_pDTMng->GetTableObjDTOf(kind_.vip)) AddTreatTable(table);
    for (const CZnBoardItm& level : g_pDTMng->GetBoardInIOf(kind_.vip)) {
        if (ante == kAllAntes || level.ante == ante) vip_levels_.push_back(level);
    }
    for (const CZnBoardItm& level : vip_levels_) {
        carousel_->AddViewCell(VipLevelCard(level, kind_.vipTable, {this, &TableList::OnClickItem}));
    }
    FinishCarousel(fromFirstCard);
}

// No filter hides a table at which the player sits.
void TableList::AddTreatTable(const CZnTrtTbl& table) {
    const CZnBoardItm* level = g_pDTMng->GetBoardInI(table.levelId);
    // A table whose level the store does not know has no stakes to print and gets no card.
    if (!level) return;
    // With a filter of 500, a table at 1000 is left out unless the player has joined it.
    if (ante_filter_ != kAllAntes && level->ante != ante_filter_ && !g_pDTMng->HasJonTable(table.tableId)) return;
    // The table button and the card around it take taps separately, but both end in OnClickTreat
    // and carry the same table id.
    CZunCell* card = VipTableCard(table, *level, kind_.vipTable, {this, &TableList::OnClickJnTreat});
    carousel_->AddViewCell(Describe(card).OnTap({this, &TableList::OnClickTreat}));
}

void TableList::FinishCarousel(bool fromFirstCard) {
    carousel_->UpdateContent();
    // Skipped only when a server answer rebuilds the unfiltered tab, which happens without the
    // player's doing.
    if (fromFirstCard) carousel_->InitView();
    carousel_->setContentPos();
}

// Keeping the VIP tab fresh: every answer rebuilds it, and every rebuild asks again a little later.

// A filtered tab starts again from its first card, and counts from there.
void TableList::RefLayerGB() {
    if (vip_tab_) InitLayerGB(ante_filter_, ante_filter_ != kAllAntes);
}

void TableList::RefMine() {
    // Does nothing on the ordinary tab, so the cycle of requests ends there until InitLayerGB
    // starts it again.
    if (vip_tab_) RequestVipTables();
}

// Nobody pressed anything: no click, and the ante that the player chose stays.
void TableList::UpDateTable() {
    RequestVipTables();
    // Shows what the store holds now, from the first card; the answer to the request brings
    // another rebuild.
    InitLayerGB(ante_filter_, true);
}

// The ante filter.

// Levels of one ante share a button only where they follow one another.
void TableList::FullScreenBtn() {
    ante_row_.clear();
    for (const CZnBoardItm& level : vip_levels_) {
        if (ante_row_.size() == kMostAnteButtons) break;
        // Compares with the last entry only: antes of 100, 100, 500 and 100 give the buttons 100,
        // 500 and 100.
        if (ante_row_.empty() || ante_row_.back().ante != level.ante) ante_row_.push_back(level);
    }

    constexpr Size kButton{150, 63};
    // Takes the old row away first, or its buttons would stay on the screen under the new ones.
    RemoveAnteButtons();
    ante_buttons_.push_back(Add(Button(kButton, "BtnImg/btn_playcardRed01.png", "BtnImg/btn_playcardRed02.png"))
                                .At(3, 5)
                                .Z(kControlZ)
                                .Tag(kAllAntesButton)
                                .Caption("全   部", kAnteFontSize, color::kOrangeOutline)
                                .OnTap({this, &TableList::ShowAllTable}));
    for (size_t j = 0; j < ante_row_.size(); ++j) {
        const int ante = ante_row_[j].ante;
        // The buttons start 140 points apart, at 143, 283, 423 and so on, and are 150 wide, so
        // neighbours overlap by 10. The ante in the user value is what ScreenAnte filters by and
        // what RecaptionAnteButtons prints.
        ante_buttons_.push_back(Add(Button(kButton, "BtnImg/btn_playcardbz01.png", "BtnImg/btn_playcardbz02.png"))
                                    .At(143 + 140 * static_cast<float>(j), 5)
                                    .Z(kControlZ)
                                    .Tag(kFirstAnteButton + static_cast<int>(j))
                                    .UserValue(ante)
                                    .Caption(GavoNumTransfer(ante), kAnteFontSize, color::kOutline)
                                    .OnTap({this, &TableList::ScreenAnte}));
    }
}

void TableList::RemoveAnteButtons() {
    selected_ante_ = nullptr;
    // The member is emptied before the loop starts, so it holds no pointer to a button that has
    // been removed.
    for (CZunButton* button : std::exchange(ante_buttons_, {})) button->removeFromParent();
}

void TableList::RecaptionAnteButtons() {
    for (CZunButton* button : ante_buttons_) {
        // Relies on "all" being first in the row; its caption is fixed text, while the others are
        // written anew from their user value.
        const bool all = button == ante_buttons_.front();
        Describe(button).Caption(all ? "全   部" : GavoNumTransfer(button->userValue()), kAnteFontSize,
                                 all ? color::kOrangeOutline : kChosenAnteOutline);
    }
}

// Only the chosen button shows chosen, also when the tab was opened anew over a chosen ante.
void TableList::SelectAnteButton(CZunButton* button) {
    selected_ante_ = button;
    for (CZunButton* other : ante_buttons_) other->ChangeSelect(other == button);
}

void TableList::ScreenAnte(CZunButton* button) {
    vip_tab_ = true;
    RecaptionAnteButtons();
    SelectAnteButton(button);
    // Rebuilds the cards but not the row of buttons, which goes on offering the antes found when
    // the tab was opened.
    InitLayerGB(static_cast<int>(button->userValue()), true);
}

// Serves both the "all" button and OnClickGbhome, which passes that button in as if it had been
// pressed.
void TableList::ShowAllTable(CZunButton* button) {
    vip_tab_ = true;
    RecaptionAnteButtons();
    SelectAnteButton(button);
    NtfPlayDefBtnSnd();
    InitLayerGB(kAllAntes, true);
}
