/*
 * Shows one of three rankings with the player's own standing above it. A tab press sets shown_,
 * replaces the own row and rebuilds the list from the data store. If the store has no entries,
 * BuildList sends a request and arranges for a refresh a second later, which builds from whatever
 * has arrived by then. Everything that depends on the ranking reads shown_, so it must be set
 * first.
 */
#include "screens/community/ranks/RankLists.h"

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/TabStrip.h"
#include "GavoCtrl/helpers/Masks.h"
#include "GavoCtrl/scroll/View.h"
#include "config/Lookups.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/community/ranks/RankRows.h"
#include "screens/community/share/Share.h"
#include "screens/lobby/profile/PlayerCard.h"
#include "screens/lobby/profile/ViewPlayer.h"

CZunLyrRankList* CZunLyrRankList::create(CRankTag tab) {
    auto* screen = OpenScreen<CZunLyrRankList>(StageTag::RankLists);
    screen->ShowLayer(tab);
    return screen;
}

bool CZunLyrRankList::init() {
    AddDialog("ImgIcon/imgTxtPH.png");
    AddWell(this);
    tabs_ = Add(TabStrip::create({{"财富榜", {this, &CZunLyrRankList::OnFortBtnEvn}},
                                  {"等级榜", {this, &CZunLyrRankList::OnLargBtnEvn}},
                                  {"手牌榜", {this, &CZunLyrRankList::OnRingBtnEvn}}}))
                .At(382, 470)
                .Z(10)
                .Priority(-1);
    if (IsShowShare()) AddShareButton();
    // A button without a picture, laid over the own row to make it touchable. The look and share
    // buttons have a higher Z, so they stay above it.
    Add(Button({680, 105})).At(115, 367).Z(50).OnClick(OnClickSelf);
    // For our picture's size: centred in the own row, above the rows' magnifiers and clear of the share button.
    own_look_ = Add(Button("SmallImg/imgSearch.png")).At(788, 384).Z(100).Priority(-1).Grows().OnClick([] {
        OnClickLook(GetMasterID());
    });
    list_ = Add(CZunView::create({894, 313})).At(121, 54).Z(10);
    // Whichever list was asked for, the screen opens on the wealth list first, as if its tab had been pressed.
    NtfPlayDefBtnSnd();
    // Must follow the creation of the list and the look button, since opening a tab leads to
    // ShowRanking, which uses both.
    ShowLayer(CRankTag::Wealth);
    return true;
}

void CZunLyrRankList::AddShareButton() {
    CZunButton* share = Add(Button({126, 42}, "BtnImg/btnActivity.png"))
                            .At(868, 396)
                            .Z(100)
                            .Grows()
                            .Caption("分 享", 24, color::kOrangeOutline)
                            .OnClick({this, &CZunLyrRankList::OnClickShare});
    share->Add(NtfAddMaskLight4("ImgIcon/img_LittleBtn_mask.png", "ImgIcon/img_LittleBtn_Light.png", 1))
        .At(share->size().center())
        .Scale(0.75f)
        .Z(10);
}

void CZunLyrRankList::ShowLayer(CRankTag tab) {
    // Turns the tag into a tab index: Level is 2001, less 2000 gives 1. A tag below Wealth wraps
    // round to a huge unsigned number, so this relies on Open ignoring an index out of range.
    tabs_->Open(static_cast<size_t>(tab) - static_cast<size_t>(CRankTag::Wealth));
}

void CZunLyrRankList::ShowRanking(CZnTopType list) {
    shown_ = list;
    own_look_->setVisible(list == CZnTopType::BestHand);
    Replace(kOwnRow, AddMyRankNode(list)).At(121, 370).Z(10);
    RebuildList();
}

void CZunLyrRankList::RefMine() {
    NtfEndWait();
    // Rebuilds the ranking on show now, which need not be the one that asked if the player has
    // changed tabs meanwhile.
    RebuildList();
}

void CZunLyrRankList::RebuildList() {
    switch (shown_) {
        case CZnTopType::Level: return InitLevelList();
        case CZnTopType::BestHand: return InitCrdList();
        default: return InitRichList();
    }
}

void CZunLyrRankList::BuildList(DataSet request) {
    const std::vector<CZnTopDT>& entries = g_pDTMng->GetTopList(shown_);
    list_->ResetView();
    // Removed before the early return below, or the place in the previous ranking would stand
    // there during the wait.
    removeChildByTag(kOwnPlace);
    // The insertion succeeds only the first time for each ranking. If the list is still empty at
    // the refresh, the code goes on to the empty row instead of asking again, which would
    // otherwise repeat every second.
    if (entries.empty() && requested_.insert(request).second) {
        constexpr float kAnswerSeconds = 1;
        NtfBeginWait("正在获取数据 ...", kAnswerSeconds);
        CZnCSReqDT::PostToSever(request);
        return NtfRefAfter(kAnswerSeconds);
    }

    RefMyRank();
    if (entries.empty()) list_->AddViewCell(MakeEmptyRankRow());
    int place = 0;
    for (const CZnTopDT& entry : entries) {
        GavoListCell* row = Describe(engine::create<GavoListCell>()).OnClick({this, &CZunLyrRankList::OnClickViewItem});
        // Places count from 1, in the order of the store's list.
        row->setCellData(shown_, entry, ++place);
        if (shown_ == CZnTopType::BestHand) row->AddLookButton([id = entry.accountId] { OnClickLook(id); });
        list_->AddViewCell(row);
    }
    list_->NtfLayoutCell2();
}

void CZunLyrRankList::OnClickViewItem(CZunCell* row) {
    // The row's user value is the account id, set by setCellData.
    ViewPlayer(GavoGetUDT(row));
}

void CZunLyrRankList::OnClickSelf() {
    CZunLyrUserInfo::createMyself();
}

void CZunLyrRankList::OnClickLook(int accountId) {
    CZunLyrShare::create2(accountId);
}

void CZunLyrRankList::OnClickShare() {
    switch (shown_) {
        case CZnTopType::Level: CZunLyrShare::create4(GetMyRank()); break;
        case CZnTopType::BestHand: CZunLyrShare::create(GetMyRank()); break;
        default: CZunLyrShare::create3(GetMyRank());
    }
}

void CZunLyrRankList::RefMyRank() {
    // Replaced by its tag, so calling this again leaves a single place on show; a player missing
    // from the list gets the unranked sign.
    Replace(kOwnPlace, MakeOwnPlace(GetMyRank())).At(115, 378).Z(20);
}

int CZunLyrRankList::GetMyRank() const {
    return PlaceInList(shown_, GetMasterID());
}
