/*
 * Shows the friend rooms as a table and opens the dialogs for joining or watching the selected
 * one. On opening, the list is filled from what the data store already holds, and then the server
 * is asked for the rooms; RecvRomMsg fills it again if the screen is still there. Each row carries
 * its room's id as user value, which is how a selection becomes the id that the dialogs need.
 */
#include "screens/lobby/rooms/RoomList.h"

#include "GavoCtrl/helpers/Fit.h"
#include "GavoCtrl/scroll/View.h"
#include "model/store/DataStore.h"
#include "protocol/client/AccountSenders.h"
#include "screens/Screen.h"
#include "screens/community/rooms/RoomDialog.h"
#include "screens/lobby/rooms/CreateRoom.h"
#include "screens/shop/store/Store.h"
#include "stage/WakeScreenBelow.h"

namespace {

using Columns = std::array<std::string, 6>;

constexpr float kColumnPitch = 140;
/// A long name borrows the room that the numbers beside it leave.
constexpr float kWidestText = 224;

// Serves both the captions and the rows, so the two share one column pitch. `first` is a copy that
// moves right by 140 for each text: the captions, starting at 124, stand at 124, 264, 404 and so
// on up to 824.
void AddColumns(Node* parent, const Columns& texts, Point first, float fontSize) {
    for (const std::string& text : texts) {
        ShrinkToWidth(AddTo(parent, PlainText(text, fontSize)).At(first).Z(5).get(), kWidestText);
        first.x += kColumnPitch;
    }
}

CZunCell* InitRomCell(const CZnRomInf& room) {
    CZunCell* row = CZunCell::create("SmallImg/K1_listBoxBackground01.png", "SmallImg/bkgList.png");
    // The order must match the captions in AddLabel. Room 7 with two players reads "007" and
    // "2/3".
    const Columns texts{Format("%03d", room.roomId),      room.name,
                        Format("%d/3", room.playerCount), std::to_string(room.ante),
                        std::to_string(room.minBuyIn),    room.hasPassword ? "是" : "否"};
    AddColumns(row, texts, {93, row->height() / 2}, 22);
    return Describe(row).UserValue(room.roomId);
}

void OnClickStore() {
    CZunLyrStore::create(CStoreTag::Recharge);
}

void OnClickChe() {
    CZunLyrCreatRoom::create();
}

}  // namespace

void RecvRomMsg() {
    // The message can arrive when the screen is not open, and then there is nothing to refresh.
    if (auto* list = FindScreen<CZunLyrPlayFriend>(StageTag::FriendRooms)) list->InitLayer();
}

CZunLyrPlayFriend* CZunLyrPlayFriend::create() {
    return OpenScreen<CZunLyrPlayFriend>(StageTag::FriendRooms);
}

bool CZunLyrPlayFriend::init() {
    AddScenery("ImgIcon/K1_biaoti.png", 48);
    Add(Picture("SmallImg/imgRankList01.png")).CornerAt(20, 18);
    AddButtons();
    rows_ = Add(CZunView::create({885, 454})).At(26, 18);
    AddLabel();
    // Needs rows_, so it follows the creation of the view.
    InitLayer();
    CZnCSReqDT::PostToSever(DataSet::Rooms);
    return true;
}

void CZunLyrPlayFriend::AddButtons() {
    Add(Button("BtnImg/GongYong_shangcheng01.png", "BtnImg/GongYong_shangcheng02.png"))
        .At(935, 566)
        .OnClick(OnClickStore);

    const auto add = [this](const char* normal, const char* pressed, float y) {
        return Add(Button(normal, pressed)).At(width(), y, anchor::kLowerRight);
    };
    add("BtnImg/K1_chuangjianfangjian01.png", "BtnImg/K1_chuangjianfangjian02.png", 400).OnClick(OnClickChe);
    add("BtnImg/K1_shenqingjiaru01.png", "BtnImg/K1_shenqingjiaru02.png", 275)
        .OnClick({this, &CZunLyrPlayFriend::OnClickJoin});
    add("BtnImg/K1_pangguan01.png", "BtnImg/K1_pangguan02.png", 150).OnClick({this, &CZunLyrPlayFriend::OnClickWat});
}

void CZunLyrPlayFriend::AddLabel() {
    AddColumns(this, {"房间号", "房间名", "房间人数", "底分", "最小带入", "密码"}, {124, 498}, 28);
}

void CZunLyrPlayFriend::InitLayer() {
    // The old choice is dropped before its row leaves the view, so selected_ does not go on
    // referring to a row of the previous list. After a refresh the selection is back on the first
    // row, whichever was chosen before.
    selected_ = {};
    rows_->ResetView();
    for (const auto& [id, room] : g_pDTMng->rooms) {
        rows_->AddViewCell(Describe(InitRomCell(room)).OnClick({this, &CZunLyrPlayFriend::OnChangeView}));
    }
    rows_->NtfLayoutCell();
    // With no rooms there is no front cell, and the selection stays empty; SelectedRoom then
    // answers with the tip.
    if (CZunCell* first = rows_->GetFrontCell()) OnChangeView(first);
}

void CZunLyrPlayFriend::OnChangeView(CZunCell* row) {
    selected_.Choose(row);
}

std::optional<int> CZunLyrPlayFriend::SelectedRoom() const {
    if (const CZunCell* row = selected_.Chosen()) return GavoGetUDT(row);
    ShowRedTip("数据出错啦");
    return std::nullopt;
}

void CZunLyrPlayFriend::OnClickJoin() {
    // The test asks whether a room is selected, not whether its id is nonzero, so an id of 0 would
    // pass too.
    if (const auto room = SelectedRoom()) CZunLyrApplyJoin::create(*room);
}

void CZunLyrPlayFriend::OnClickWat() {
    if (const auto room = SelectedRoom()) CZunLyrApplySider::create(*room);
}

void CZunLyrPlayFriend::OnClosed() {
    WakeScreenBelow();
}
