/*
 * Shows the tournaments of one tab as a sideways scrolling row of leaning cards, and opens the
 * detail screen for a tapped one. On opening, init asks the server for the list, and the delayed
 * RefMine ends the wait and fills the row. RefSignIcon is the one place where cards are made; a
 * change of tab, a refresh and the closing of the detail screen all go through it. Each time it
 * builds the whole row anew from tab_.
 */
#include "screens/table/tournament/list/TournamentList.h"

#include <algorithm>

#include "GavoCtrl/scroll/ViewLR.h"
#include "config/Lookups.h"
#include "config/TableMng.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/lobby/hall/BottomBar.h"
#include "screens/table/tournament/detail/TournamentDetail.h"
#include "screens/table/tournament/list/TournamentCard.h"
#include "stage/WakeScreenBelow.h"

namespace {

struct TabLook {
    CZunPlayjbTag tab;
    const char* label;
    const char* pressedLabel;
    Point corner;
    Point labelCorner;  ///< The lower right one.
};
// The negative x values let the plates begin beyond the screen's left edge, each lower one further
// out.
constexpr TabLook kTabs[] = {
    {CZunPlayjbTag::Free, "ImgTxt/tabChampFree01.png", "ImgTxt/tabChampFree02.png", {-80, 387}, {233, 41}},
    {CZunPlayjbTag::Coins, "ImgTxt/tabChampCoins01.png", "ImgTxt/tabChampCoins02.png", {-105, 268}, {249, 43}},
    {CZunPlayjbTag::Ticket, "ImgTxt/tabChampTicket01.png", "ImgTxt/tabChampTicket02.png", {-132, 150}, {271, 41}},
};

// The plate is shared by all tabs. Anchoring the label by its lower right corner fixes where it
// ends, whatever its width.
Sprite* TabFace(const TabLook& look, bool pressed) {
    Sprite* plate =
        Describe(Picture(pressed ? "MainBottons/btn_login02.png" : "MainBottons/btn_login01.png")).FlipX().FlipY();
    AddTo(plate, Picture(pressed ? look.pressedLabel : look.label)).At(look.labelCorner, anchor::kLowerRight);
    return plate;
}

/// The list reaches under the bottom bar, whose buttons come first but whose blank area does not.
class CardList final : public CZunViewLR {
public:
    // The negative gap pushes each card 80 under its neighbour, matching the band that
    // IsTouchOnCard accepts.
    explicit CardList(const Node* bar) : CZunViewLR({955, 530}), bar_(bar) { gap = -kTournamentCardOverlap; }

    // Refusing the touch leaves it to the bar's button. Only visible buttons directly under the
    // bar count; a touch on its blank area may still drag the list.
    bool touchBegan(const Touch& touch) override {
        const bool onBarButton = std::ranges::any_of(bar_->children(), [&](const Node* part) {
            return dynamic_cast<const CZunButton*>(part) && part->isVisible() && IsTouchOn(part, touch);
        });
        return !onBarButton && CZunViewLR::touchBegan(touch);
    }

private:
    // Where two rectangles overlap, a plain rectangle test would match both cards; the slanted one
    // tells them apart.
    bool IsTouchOnCell(const Node& cell, const Touch& touch) const override { return IsTouchOnCard(cell, touch); }

    const Node* bar_;
};

}  // namespace

CZunLyrPlayjb* CZunLyrPlayjb::create() {
    return OpenScreen<CZunLyrPlayjb>(StageTag::Tournaments);
}

bool CZunLyrPlayjb::init() {
    Add(Picture("BigBkg/bkg_General.png")).CornerAt(0, 0).Z(1);
    Add(Picture("BigBkg/bkg_line.png")).CornerAt(0, 0).Z(2).Opacity(229).Stretch(size());
    Add(Picture("SmallImg/bkgJBSNew2.png")).CornerAt(0, 0).Z(7);
    Add(Picture("SmallImg/bkg_playcardjb_tiao.png")).CornerAt(0, height() - 88).Z(8);
    Add(Picture("ImgIcon/D1_biaoti01.png")).At(548, 594).Z(10);
    Add(CreateBackBtn()).At(width() - 74, height() - 67).Z(10).OnClose({this, &CZunLyrPlayjb::NtfExitScene});
    AddTabs();
    bar_ = Add(CZunLyrBtm::create()).Z(100).Tag(kBottomBar).Priority(2);
    // The bar must exist by now, since the list keeps a pointer to it for its touch test.
    list_ = Add(engine::create<CardList>(bar_)).At(180, 21).Z(6).Priority(1);

    NtfBeginWait("正在获取数据 ...", 1);
    CZnCSReqDT::PostToSever(DataSet::ChampList);
    // The cards first appear with this refresh, a second after the request; until then the row is
    // empty.
    NtfRefAfter(1);
    return true;
}

void CZunLyrPlayjb::AddTabs() {
    for (const TabLook& look : kTabs) {
        CZunButton* button =
            Add(Button(Size(315, 115))).At(look.corner).Z(10).OnClick([this, &look](CZunButton* tapped) {
                OnChangeView(tapped, look.tab);
            });
        button->SetNomalSpriteImg(TabFace(look, false));
        button->SetSelectSpriteImg(TabFace(look, true));
        button->NtfUnselected();
        // Marks the tab that tab_ names at the start, after its button has been set to unselected.
        if (look.tab == tab_) tab_button_.Choose(button);
    }
}

void CZunLyrPlayjb::OnChangeView(CZunButton* button, CZunPlayjbTag tab) {
    // Set before the rebuild, because RefSignIcon reads it. The cards are rebuilt only if Choose
    // reports true.
    tab_ = tab;
    if (tab_button_.Choose(button)) RefSignIcon();
}

// Empties the row first, or the cards would double. RemoveChmpLower works on the list in place,
// whereas RemoveAllRule's result is what the loop walks. The layout runs once, after the last
// card.
void CZunLyrPlayjb::RefSignIcon() {
    list_->ResetView();
    ChampList champs = g_TableMng->GetChmpOnWeek(static_cast<int>(tab_));
    CTableMng::RemoveChmpLower(champs);
    for (const CZnChampItm* champ : CTableMng::RemoveAllRule(champs)) {
        list_->AddViewCell(Describe(TournamentCard(*champ)).OnTap({this, &CZunLyrPlayjb::OnClickViewItem}));
    }
    list_->NtfLayoutCell();
}

void CZunLyrPlayjb::OnClickViewItem(CZunCell* card) {
    CZnCSReqDT::PostToSever(DataSet::ChampDetails);
    // The card holds only the id. If no tournament is found for it, InitChampInfor gets null and
    // the opened screen stays empty.
    CZunGameInfojb::create()->InitChampInfor(false, GetChampInI(GavoGetUDT(card)));
}

void CZunLyrPlayjb::RefMine() {
    NtfEndWait();
    RefSignIcon();
}

// Only the bar follows changing values here; the cards wait for RefSignIcon.
void CZunLyrPlayjb::RefDynamicValue() {
    bar_->UpdateData();
}

void CZunLyrPlayjb::RefAntiReturn() {
    bar_->RefAntiReturn();
}

void CZunLyrPlayjb::NtfEnterScene() {
    EnterWith(act::delay(0.2f));
}

void CZunLyrPlayjb::NtfExitScene() {
    ExitWith(act::delay(0), WakeScreenBelow);
}
