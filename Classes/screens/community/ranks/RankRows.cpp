#include "screens/community/ranks/RankRows.h"

#include <algorithm>

#include "GavoUtil/text/Numbers.h"
#include "config/Lookups.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "screens/Screen.h"

namespace {

constexpr Size kRowSize{894, 102};
constexpr float kMiddleY = 47;
constexpr int kLastMedal = 3;

void SetGround(CZunCell& row) {
    row.SetCellBkg("SmallImg/bkg_task_list.png", "SmallImg/bkg_task_list_Selected.png");
    row.setSize(kRowSize);
}

void AddMedal(Node* row, int place, Point bottom) {
    AddTo(row, Picture(Format("SmallImg/imgRankBkg00%d.png", place))).At(bottom, anchor::kBottom).Z(3);
    AddTo(row, Picture(Format("ImgIcon/icnList0%d.png", place))).At(bottom + Point(0, 10), anchor::kBottom).Z(4);
}

/// What the list ranks by. Others' coins come as 0 when they keep them to themselves.
void AddValue(Node* row, CZnTopType list, int64_t value, bool own) {
    // The own row is 94 high and a list row 102, and their numbers stand a little apart.
    const float numberY = own ? 46 : 48;
    if (list == CZnTopType::Wealth) {
        AddTo(row, Picture("ImgIcon/imgIcon1.png")).At(570, kMiddleY).Scale(0.85f).Z(5);
        Node* amount = value == 0 && !own ? Picture("ImgTxt/imgTxtHide.png") : AddNumImg(value, DigitStyle::Coins);
        AddTo(row, amount).CenterAt(own ? 664 : 665, numberY).Z(5);
    } else if (list == CZnTopType::Level) {
        AddTo(row, Picture("ImgIcon/imgLevel.png")).At(615, own ? kMiddleY : 46).Z(5);
        AddTo(row, AddNumImg(value, DigitStyle::Plain)).At(633, 37).Z(5);
        // Far enough right that the highest level, 100 in our digits, ends clear of the ring. A level beyond an int's
        // range still has the highest grade's ring.
        AddTo(row, AddRingImg(NearestInt32(value), 0.4f, /*sparkle=*/false)).At(673, 16).Z(10);
    } else {
        AddTo(row, AddNumImg(value, DigitStyle::Coins)).CenterAt(637, numberY).Z(5);
    }
}

CZnVType RankedValueOf(CZnTopType list) {
    return list == CZnTopType::Wealth  ? CZnVType::Coins
           : list == CZnTopType::Level ? CZnVType::Level
                                       : CZnVType::BestHandScore;
}

}  // namespace

int PlaceInList(CZnTopType list, int accountId) {
    const std::vector<CZnTopDT>& entries = g_pDTMng->GetTopList(list);
    const auto found = std::ranges::find(entries, accountId, &CZnTopDT::accountId);
    return found == entries.end() ? kUnranked : static_cast<int>(found - entries.begin()) + 1;
}

void GavoListCell::setCellData(CZnTopType list, const CZnTopDT& entry, int place) {
    SetGround(*this);
    setUserValue(entry.accountId);
    AddRankToCell(entry, place);
    AddValue(this, list, entry.GetI64(), /*own=*/false);
}

void GavoListCell::AddRankToCell(const CZnTopDT& entry, int place) {
    if (place <= kLastMedal) {
        AddMedal(this, place, {67, 10});
    } else {
        Add(AddNumImg(place, DigitStyle::Count)).At(67, 30, anchor::kBottom).Z(4);
    }
    // The own entry may be older than the player's last change of avatar or nickname.
    const bool own = entry.accountId == GetMasterID();
    const std::string icon = own ? g_pSelf->GetSelfIcon() : GetImgRes(entry.iconId);
    Add(RoundAvatar::create(icon, 72)->WithRing()->WithPhotoOf(entry.accountId)).At(184, kMiddleY).Z(2);
    Add(Picture(GetXingBieImg(entry.accountFlags))).At(260, kMiddleY).Z(4);
    Add(OutlinedText(Verbatim(own ? g_pSelf->nickname : entry.nickname.Str()), 22)).At(290, 48, anchor::kLeft).Z(4);
}

void GavoListCell::AddLookButton(CZunButton::Handler handler) {
    SetForwardsTouches(true);
    Add(Button({124, 94})).At(644, 0).Z(6).Grows().OnClick(std::move(handler))->AddImgLabel("SmallImg/imgSearch.png");
}

CZunCell* MakeEmptyRankRow() {
    CZunCell* row = CZunCell::create();
    SetGround(*row);
    // Centred across the cell from y 20, in a box that leaves as much above it, so the words stand in the middle.
    constexpr float kFromBottom = 20;
    const Size box{row->width(), row->height() - 2 * kFromBottom};
    row->Add(BoxedText("没有排行信息", 22, box, HAlign::Center, VAlign::Center)).CornerAt(0, kFromBottom).Z(2);
    return row;
}

Node* AddMyRankNode(CZnTopType list) {
    Node* row = Group({894, 94});
    AddTo(row, Picture("SmallImg/imgRank_Black.png")).Centered().Stretch(row->size());
    RoundAvatar* avatar = RoundAvatar::create(g_pSelf->GetSelfIcon(), 80)->WithRing(RoundAvatar::kOwnRing);
    AddTo(row, avatar->WithPhotoOf(GetMasterID())).At(184, kMiddleY).Z(2);
    AddTo(row, Picture(GetXingBieImg(g_pSelf->GetFlags()))).At(260, kMiddleY + 3).Z(4);
    AddTo(row, OutlinedText(Verbatim(g_pSelf->nickname), 26)).At(290, 30).Z(4);
    AddValue(row, list, g_pSelf->GetINT64(RankedValueOf(list)), /*own=*/true);
    return row;
}

Node* MakeOwnPlace(int place) {
    Node* area = Group({114, 82});
    if (place == kUnranked) {
        AddTo(area, Picture("ImgIcon/imgNoRank.png")).CornerAt(2, -4);
        AddTo(area, BoxedText("未上榜", 22, area->size(), HAlign::Center, VAlign::Center, {65, 21, 241}))
            .CornerAt(26, 0);
    } else if (place <= kLastMedal) {
        AddMedal(area, place, {74, 4});
    } else if (place <= kLastNumberedPlace) {
        AddTo(area, AddNumImg(place, DigitStyle::Count)).CenterAt(73, 41);
    } else {
        AddTo(area, AddNumImg(kLastNumberedPlace, DigitStyle::Count)).CenterAt(70, 41);
        AddTo(area, Picture("ImgNum/N004_+.png")).At(100, 41);
    }
    return area;
}
