/*
 * Shows the activities from the configuration table in a list, with the details of the chosen one
 * beside it. A tap on a cell stores the activity's id, and the id is looked up again both to fill
 * the right side and to follow the join button. That button appears only for an activity that has
 * a destination and is running; pressing it opens the destination and closes this popup.
 */
#include "screens/shop/rewards/Activities.h"

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/scroll/View.h"
#include "GavoUtil/Clock.h"
#include "config/Lookups.h"
#include "config/TableMng.h"
#include "screens/Screen.h"
#include "screens/community/ranks/RankLists.h"
#include "screens/lobby/QuickStart.h"
#include "screens/lobby/profile/PlayerCard.h"
#include "screens/lobby/rooms/RoomList.h"
#include "screens/shop/store/Store.h"
#include "screens/table/tournament/list/TournamentList.h"

namespace {

/// The table's column "Travel".
enum class Destination { Recharge = 1, Tournaments, QuickStart, WealthRank, LevelRank, HandRank, FriendRooms, OwnCard };

// Dates count only for start type 2, and both end points are included; other start types count as
// running at any time. A travel value of 0 or less means there is nowhere to go, so the button
// stays hidden.
bool CanJoin(const CZnActiveInI& activity) {
    constexpr int kBetweenDates = 2;
    const int64_t now = GetCurTM();
    const bool running =
        activity.startType != kBetweenDates || (now >= activity.startTime && now <= activity.finishTime);
    return activity.travel > 0 && running;
}

// The enumerators follow the table's numbers, so their order matters: travel 3 is QuickStart and 8
// is OwnCard. A number without a case opens nothing.
void TravelTo(Destination destination) {
    switch (destination) {
        case Destination::Recharge: CZunLyrStore::create(CStoreTag::Recharge); break;
        case Destination::QuickStart: QuickStart(); break;
        case Destination::Tournaments: CZunLyrPlayjb::create(); break;
        case Destination::FriendRooms: CZunLyrPlayFriend::create(); break;
        case Destination::OwnCard: CZunLyrUserInfo::createMyself(); break;
        case Destination::WealthRank: CZunLyrRankList::create(CRankTag::Wealth); break;
        case Destination::LevelRank: CZunLyrRankList::create(CRankTag::Level); break;
        case Destination::HandRank: CZunLyrRankList::create(CRankTag::BestHand); break;
        default: break;
    }
}

/// A description scrolls when it is longer than this.
constexpr float kDescriptionHeight = 390;

}  // namespace

CZunLyrActivities* CZunLyrActivities::create() {
    return OpenScreen<CZunLyrActivities>(StageTag::Activities);
}

bool CZunLyrActivities::init() {
    AddFrame();
    AddTitle("ImgIcon/A17_biaotiImage.png");
    AddBackButton().Z(20);
    Add(Picture("SmallImg/bkg_ActivityS.png")).CornerAt(480, 54).Z(2);
    title_ = CZunText::create();
    title_->SetMulStrokeTxtW(" ", 25, {285, 35}, 2, {255, 240, 0}, {186, 40, 1}, HAlign::Left, VAlign::Center);
    Add(title_).At(504, 482, anchor::kLeft).Tag(kTitle).Z(5);
    description_ = Add(CZunView::create({523, 310})).At(498, 136).Z(5);
    FillWithText(description_, " ", kDescriptionHeight);
    join_ = AddOrangeButton(this, "立即参与")
                .At(756, 70, anchor::kBottom)
                .Tag(kJoin)
                .Hidden()
                .OnClick({this, &CZunLyrActivities::OnClickFriendBtn});
    AddShine(join_);
    list_ = Add(CZunView::create({368, 465})).At(102, 52).Tag(kList).Z(5);
    // Comes last because choosing the first cell fills the title, the description and the join
    // button, which must exist by then.
    InitLayer();
    return true;
}

void CZunLyrActivities::InitLayer() {
    for (const auto& [id, activity] : g_TableMng->activities) list_->AddViewCell(AddActiveToCell(activity));
    list_->NtfLayoutCell2();
    // With an empty table there is no front cell: the texts stay blank, the button stays hidden
    // and the id stays -1.
    if (CZunCell* first = list_->GetFrontCell()) first->SimClickEnd();
}

CZunCell* CZunLyrActivities::AddActiveToCell(const CZnActiveInI& activity) {
    CZunCell* cell = CZunCell::create("BtnImg/A17_listBoxImage01.png", "BtnImg/A17_listBoxImage02.png");
    cell->SetForwardsTouches(true);
    cell->Add(Picture(GetImgRes(activity.icon))).At(48, 50).Z(5);
    cell->Add(Picture("SmallImg/imgXianshi.png")).At(66, 76).Z(6);
    cell->Add(BoxedText("限时", 14, {32, 32}, HAlign::Center)).At(66, 76).Z(7);
    cell->Add(OutlinedText(activity.title, 24)).CornerAt(94, 28).Z(5);
    // The cell carries only the activity's pid, which OnChangeItem reads back when the cell is
    // tapped.
    return Describe(cell).UserValue(activity.pid).OnClick({this, &CZunLyrActivities::OnClickViewItem});
}

void CZunLyrActivities::OnClickViewItem(CZunCell* cell) {
    // Must run first, since it sets the id that the lookup below uses. If the id is not found, the
    // right side keeps its former content.
    OnChangeItem(cell);
    if (const CZnActiveInI* activity = GetActiveIni(activity_id_)) AddActiveToRight(*activity);
}

void CZunLyrActivities::OnChangeItem(CZunCell* cell) {
    chosen_.Choose(cell);
    activity_id_ = GavoGetUDT(cell);
}

void CZunLyrActivities::AddActiveToRight(const CZnActiveInI& activity) {
    title_->SetTextValueW(activity.title);
    FillWithText(description_, activity.desc, kDescriptionHeight);
    // Decided at the moment of choice; the button does not appear or vanish by itself when a start
    // or finish time passes.
    join_->setVisible(CanJoin(activity));
}

void CZunLyrActivities::OnClickFriendBtn() {
    const CZnActiveInI* activity = GetActiveIni(activity_id_);
    // Without a known activity the popup stays open.
    if (!activity) return;
    TravelTo(Destination{activity->travel});
    Close();
}
