#include "screens/community/ranks/RankLists.h"

#include <algorithm>

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/TabStrip.h"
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

namespace {

struct Ranking {
    CRankTag tab;
    std::string_view caption;
    CZnTopType list;
    DataSet request;
    CZunLyrShare* (*share)(int place);
};

constexpr Ranking kRankings[] = {
    {CRankTag::Wealth, "财富榜", CZnTopType::Wealth, DataSet::WealthRanks, CZunLyrShare::create3},
    {CRankTag::Level, "等级榜", CZnTopType::Level, DataSet::LevelRanks, CZunLyrShare::create4},
    {CRankTag::BestHand, "手牌榜", CZnTopType::BestHand, DataSet::BestHandRanks, CZunLyrShare::create},
};

const Ranking* RankingOf(CRankTag tab) {
    const auto* found = std::ranges::find(kRankings, tab, &Ranking::tab);
    return found == std::end(kRankings) ? nullptr : found;
}

}  // namespace

CZunLyrRankList* CZunLyrRankList::create(CRankTag tab) {
    auto* screen = OpenScreen<CZunLyrRankList>(StageTag::RankLists);
    screen->ShowLayer(tab);
    return screen;
}

bool CZunLyrRankList::init() {
    AddDialog("ImgIcon/imgTxtPH.png");
    AddWell(this);
    std::vector<TabStrip::Tab> tabs;
    for (const Ranking& ranking : kRankings)
        tabs.push_back({ranking.caption, [this, &ranking] { OnTabChosen(ranking.tab); }});
    tabs_ = Add(TabStrip::create(tabs)).At(382, 470).Z(10).Priority(-1);
    if (IsShowShare()) AddShareButton();
    Add(Button({680, 105})).At(115, 367).Z(50).OnClick(OnClickSelf);
    own_look_ = Add(Button("SmallImg/imgSearch.png")).At(788, 384).Z(100).Priority(-1).Grows().OnClick([] {
        OnClickLook(GetMasterID());
    });
    list_ = Add(CZunView::create({894, 309})).At(121, 58).Z(10);
    return true;
}

void CZunLyrRankList::AddShareButton() {
    AddShine(
        AddOrangeButton(this, "分 享", {126, 42}).At(868, 396).Z(100).OnClick({this, &CZunLyrRankList::OnClickShare}));
}

void CZunLyrRankList::ShowLayer(CRankTag tab) {
    if (const Ranking* ranking = RankingOf(tab)) tabs_->Open(ranking - kRankings);
}

void CZunLyrRankList::OnTabChosen(CRankTag tab) {
    tab_ = tab;
    own_look_->setVisible(tab == CRankTag::BestHand);
    Replace(kOwnRow, AddMyRankNode(RankingOf(tab)->list)).At(121, 370).Z(10);
    BuildList();
}

void CZunLyrRankList::RefMine() {
    NtfEndWait();
    BuildList();
}

void CZunLyrRankList::BuildList() {
    const Ranking& ranking = *RankingOf(tab_);
    const std::vector<CZnTopDT>& entries = g_pDTMng->GetTopList(ranking.list);
    list_->ResetView();
    removeChildByTag(kOwnPlace);
    if (entries.empty() && requested_.insert(tab_).second) {
        constexpr float kAnswerSeconds = 1;
        NtfBeginWait("正在获取数据 ...", kAnswerSeconds);
        CZnCSReqDT::PostToSever(ranking.request);
        return NtfRefAfter(kAnswerSeconds);
    }

    Add(MakeOwnPlace(GetMyRank())).At(115, 378).Z(20).Tag(kOwnPlace);
    if (entries.empty()) list_->AddViewCell(MakeEmptyRankRow());
    int place = 0;
    for (const CZnTopDT& entry : entries) {
        GavoListCell* row = Describe(engine::create<GavoListCell>()).OnClick({this, &CZunLyrRankList::OnClickViewItem});
        row->setCellData(ranking.list, entry, ++place);
        if (tab_ == CRankTag::BestHand) row->AddLookButton([id = entry.accountId] { OnClickLook(id); });
        list_->AddViewCell(row);
    }
    list_->NtfLayoutCell2();
}

void CZunLyrRankList::OnClickViewItem(CZunCell* row) {
    ViewPlayer(GavoGetUDT(row));
}

void CZunLyrRankList::OnClickSelf() {
    CZunLyrUserInfo::createMyself();
}

void CZunLyrRankList::OnClickLook(int accountId) {
    CZunLyrShare::create2(accountId);
}

void CZunLyrRankList::OnClickShare() {
    RankingOf(tab_)->share(GetMyRank());
}

int CZunLyrRankList::GetMyRank() const {
    return PlaceInList(RankingOf(tab_)->list, GetMasterID());
}
