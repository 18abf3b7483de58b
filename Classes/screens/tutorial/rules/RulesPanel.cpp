#include "screens/tutorial/rules/RulesPanel.h"

#include "GavoCtrl/scroll/Gallery.h"
#include "screens/Screen.h"
#include "screens/tutorial/FixedCards.h"

namespace {

constexpr Size kPanelSize{377, 640};
constexpr Size kPageSize{377, 585};
constexpr Point kOffTheEdge{-352, 0};
constexpr float kSlideSeconds = 0.3f;

/// From the royal flush down, beside the names on the page's picture.
constexpr std::string_view kExampleHands[] = {
    "As Ks Qs Js Ts", "Ah 2h 3h 4h 5h", "As Ah Ac Ad Ks", "As Ah Ac Ks Kd", "As 2s Ks Qs Js",
    "2s 3s 4c 5h 6h", "As Ah Ad Qs Kc", "As Ah Kc Ks 5h", "As Ah Ks Qs Jd", "As Ks Qs Jd 4h",
};

}  // namespace

CZunRule* CZunRule::create() {
    return OpenScreen<CZunRule>(StageTag::TableRules);
}

bool CZunRule::init() {
    setSize(kPanelSize);
    setPosition(kOffTheEdge);
    Add(Picture("SmallImg/bkgRule01.png")).CornerAt(0, 0).FlipY();
    Add(Picture("SmallImg/bkgRule01.png")).At(0, kPanelSize.height, anchor::kUpperLeft);

    gallery_ = Add(CZunGallery::create(kPageSize)).At(0, 50).Z(10);
    AddGalyPage(kRoyalties);
    InitCardType(AddGalyPage(kHandTypes));
    gallery_->ShowPage(kRoyalties);
    gallery_->SetSwitchHandler({this, &CZunRule::OnSwitchGallery});

    // Our tabs are 136 points wide, so the pair fills most of the panel: it is centred on it, 9 points apart.
    royalties_tab_ = Add(Button("ImgTxt/btnJiaFen02.png", "ImgTxt/btnJiaFen01.png"))
                         .CenterAt(116, 29)
                         .Z(11)
                         .OnTap({this, &CZunRule::OnClickAdd});
    hand_types_tab_ = Add(Button("ImgTxt/btnStyle02.png", "ImgTxt/btnStyle01.png"))
                          .CenterAt(261, 29)
                          .Z(11)
                          .OnTap({this, &CZunRule::OnClickStyle});
    OnClickAdd();
    return true;
}

CZunCell* CZunRule::AddGalyPage(Page page) {
    CZunCell* cell = CZunCell::create(kPageSize);
    cell->Add(Picture(Format("SmallImg/bkgRule0%d.png", page + 1))).Centered();
    gallery_->AddPage(cell);
    return cell;
}

void CZunRule::InitCardType(CZunCell* page) {
    // Our cards are drawn 90 x 122; at 38 x 52 five of them fill a row's plate without overlapping the next row.
    constexpr Size kCardSize{38, 52};
    Point corner{34, 520};
    for (std::string_view hand : kExampleHands) {
        AddCardLine(page, FixedCards(hand), corner, kCardSize, 38);
        corner.y -= 57;
    }
}

void CZunRule::NtfEnterScene() {
    SlideIn({}, kSlideSeconds);
}

void CZunRule::NtfExitScene() {
    SlideOut(kOffTheEdge, kSlideSeconds);
}

void CZunRule::TurnTo(Page page) {
    SelectTab(page);
    gallery_->ActivePage(page);
}

void CZunRule::OnSwitchGallery() {
    const Page page = gallery_->CurrentPageNumber() == kRoyalties ? kRoyalties : kHandTypes;
    // A page that a tab asked for has had its click.
    if (!(page == kRoyalties ? royalties_tab_ : hand_types_tab_)->IsSelected()) SelectTab(page);
}

void CZunRule::SelectTab(Page page) {
    NtfPlayDefBtnSnd();
    royalties_tab_->ChangeSelect(page == kRoyalties);
    hand_types_tab_->ChangeSelect(page == kHandTypes);
}
