/*
 * Asks the server for a tournament's ranking and shows what the data store holds of it.
 * ReqRankData keeps the tournament's id, which the later polls and refreshes use again.
 * InitRankList rebuilds everything: it looks for the own entry first, since the band for it
 * decides how much height is left for the list.
 */
#include "screens/table/tournament/panels/RankingPanel.h"

#include <algorithm>

#include "GavoCtrl/helpers/Fit.h"
#include "config/Lookups.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"

namespace {

constexpr int kHighestShownPlace = 99;
constexpr float kNicknameWidth = 140;

/// The player's chips, or the mark of one who is out. The first entry of a rank decides for all who share it.
Node* Standing(const CChmpRnkA& entry, const CChmpRnkA& firstOfRank) {
    // Without chips a player counts as out, unless the first entry of the rank comes from the
    // final list; then the number is shown, even a 0.
    if (entry.chips <= 0 && firstOfRank.listNumber != ChampRankingBody::kFinalList) {
        return Picture("ImgIcon/imgOutIcon.png");
    }
    return AddNumImg(entry.chips, DigitStyle::Plain);
}

int PlaceOf(const CChmpRnkA& entry) {
    // A rank of 0 or less is shown as place 1.
    return std::max(1, entry.rank);
}

}  // namespace

void CZunLyrRank::ReqRankData(int champId) {
    champ_id_ = champId;
    if (!from_table_) NtfBeginWait("正在获取...", 1);
    CZnCSReqChmpDT::PostToSever(champId, ChampData::Ranking);
    NtfRefAfter(0.3f);
    if (from_table_ && polls_) schedule(&CZunLyrRank::RefUpdateRank, 60);
}

void CZunLyrRank::RefUpdateRank() {
    // The timer keeps running while the panel is hidden; only the request is left out.
    if (isVisible()) CZnCSReqChmpDT::PostToSever(champ_id_, ChampData::Ranking);
}

void CZunLyrRank::RefMine() {
    if (isVisible()) InitRankList(champ_id_);
}

void CZunLyrRank::InitRankList(int champId) {
    champ_id_ = champId;
    const ChampRanking ranking = g_pDTMng->GetChampRank(champId);
    const CChmpRnkA* own = nullptr;
    const CChmpRnkA* ownFirstOfRank = nullptr;
    for (const auto& [rank, tied] : ranking) {
        const auto found = std::ranges::find(tied, GetMasterID(), &CChmpRnkA::accountId);
        if (own || found == tied.end()) continue;
        // Both pointers lead into the local ranking, so they hold only until this method returns.
        own = &*found;
        ownFirstOfRank = &tied.front();
    }
    // Rank 0 counts as ranked and appears as place 1, while a negative rank gets no band.
    const bool ranked = own && own->rank >= 0;
    removeChildByTag(kOwnBand);
    if (ranked) RefMyRank(*own, *ownFirstOfRank);

    // The band's lower edge is at 264, so a list 262 high from 0 ends just below it.
    ResetList({3, 0}, ranked ? 262 : 362);
    for (const auto& [rank, tied] : ranking) {
        // Players who share a rank are listed last entry first, but the front entry still decides
        // the mark for them all.
        for (auto entry = tied.rbegin(); entry != tied.rend(); ++entry) AddToRankView(*entry, tied.front());
    }
    ShowRows("没有排行信息", {List()->x() + List()->width() / 2, 236}, 4);
}

void CZunLyrRank::AddToRankView(const CChmpRnkA& entry, const CChmpRnkA& firstOfRank) {
    CZunCell* row = AddRow();
    AddPlace(row, PlaceOf(entry));
    if (const std::string icon = GetImgRes(entry.iconId); !icon.empty()) {
        row->Add(RoundAvatar::create(icon, 72)->WithRing()).At(310, 49).Z(10);
    }
    ShrinkToWidth(row->Add(OutlinedText(Verbatim(entry.nickname), 22)).CenterAt(425, 35).Z(60), kNicknameWidth);
    row->Add(Picture(GetXingBieImg(entry.accountFlags))).CornerAt(400, 50).Z(100);
    row->Add(Standing(entry, firstOfRank)).CenterAt(750, 51).Z(60);
}

void CZunLyrRank::RefMyRank(const CChmpRnkA& own, const CChmpRnkA& firstOfRank) {
    Node* band = Replace(kOwnBand, Group({894, 94})).At(3, 264).Z(10);
    AddTo(band, Picture("SmallImg/imgRank_Black.png")).Centered().Stretch(band->size()).Z(1);
    RoundAvatar* head = RoundAvatar::create(g_pSelf->GetSelfIcon(), 80)->WithRing(RoundAvatar::kOwnRing);
    AddTo(band, head->WithPhotoOf(GetMasterID())).At(312, 47).Z(2);
    ShrinkToWidth(AddTo(band, OutlinedText(Verbatim(g_pSelf->nickname), 26)).CenterAt(422, 30).Z(2), kNicknameWidth);
    AddTo(band, Picture(GetXingBieImg(g_pSelf->GetFlags()))).CornerAt(398, 50).Z(4);
    AddTo(band, Standing(own, firstOfRank)).CenterAt(748, 45).Z(4);

    const int place = PlaceOf(own);
    // Place 120 is shown as 99 with a plus sign after it.
    if (place > kHighestShownPlace) {
        AddTo(band, AddNumImg(kHighestShownPlace, DigitStyle::Count)).CenterAt(118, 45).Z(4);
        AddTo(band, Picture("ImgNum/N004_+.png")).At(148, 45).Z(20);
    } else if (!AddMedal(band, place, {122, 18})) {
        AddTo(band, AddNumImg(place, DigitStyle::Count)).CenterAt(121, 45).Z(4);
    }
}
