/*
 * Builds one dialog for both joining and watching a friend room, with op_ choosing the title, the
 * captions and the request. The room is looked up by its id in the data store; if it is not there,
 * only the labels and a disabled button appear. password_ is set only for a room with a password,
 * and OnClickApply takes null to mean that none is needed.
 */
#include "screens/community/rooms/RoomDialog.h"

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/input/Editor.h"
#include "GavoCtrl/text/Labels.h"
#include "GavoUtil/text/Md5.h"
#include "model/store/DataStore.h"
#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"

namespace {

constexpr float kCaptionX = 365;
constexpr float kValueX = 473;
constexpr float kNameY = 398;
constexpr float kNumberY = 313;

}  // namespace

CZunLyrApplyJoin* CZunLyrApplyJoin::create(int roomId) {
    return KeepOrPushScreen<CZunLyrApplyJoin>(StageTag::JoinRoom, roomId);
}

CZunLyrApplySider* CZunLyrApplySider::create(int roomId) {
    return KeepOrPushScreen<CZunLyrApplySider>(StageTag::WatchRoom, roomId);
}

bool RoomDialog::init() {
    const bool joins = op_ == RoomOp::Join;
    // The title and the back button stand in the frame's header band, as on every other dialog.
    AddDialog(joins ? "ImgIcon/imgTitleJR.png" : "ImgIcon/imgTitlePG.png");
    Add(joins ? PlainText("房间名:", 30) : PlainText("房间名", 28)).CornerAt(kCaptionX, kNameY).Z(10);
    Add(PlainText("房间号:", 30)).CornerAt(kCaptionX, kNumberY).Z(10);

    const CZnRomInf* room = g_pDTMng->GetRom(room_id_);
    Add(BlueButton())
        .At(width() / 2, 83, anchor::kBottom)
        .Z(10)
        .PlainCaption(joins ? "申请加入" : "申请旁观", 25)
        .Enabled(room != nullptr)
        .OnClick({this, &RoomDialog::OnClickApply});
    if (room) AddRoom(*room);
    return true;
}

void RoomDialog::AddRoom(const CZnRomInf& room) {
    Add(PlainText(room.name, 30, color::kGold)).CornerAt(kValueX, kNameY).Z(10);
    // Pads to at least three digits: 7 reads 007, while 1234 stays whole.
    Add(PlainText(Format("%03d", room.roomId), 30, color::kGold)).CornerAt(kValueX, kNumberY).Z(10);
    if (!room.hasPassword) return;

    const Rect field(454, 228, 240, 34);
    Add(PlainText("密码", 30)).CornerAt(kCaptionX, 226).Z(10);
    // Starts 10 to the left of and below the text field, at (444, 218), so that the frame
    // surrounds the text.
    Add(Picture("SmallImg/bkg_RoleEdit.png")).At(field.origin - Point(10, 10), anchor::kLowerLeft).Z(10);
    password_ = Add(CZunEditor::create("请输入密码", Getfont(), 20)).Z(11);
    password_->password = true;
    password_->filter = {.maxCharacters = 15};
    password_->setAlignment(HAlign::Left, VAlign::Center);
    password_->SetEditRect(field);
}

void RoomDialog::OnClickApply() {
    // Looked up again because the store can change while the dialog is open. If the room is gone,
    // the click does nothing.
    if (!g_pDTMng->GetRom(room_id_)) return;
    // The password goes out as an MD5 digest, not as typed, and the digest stays empty when there
    // is no password field.
    CZnCSRomOp::PostToSever(
        {.roomId = room_id_, .op = op_, .passwordDigest = password_ ? ZunMD5(password_->GetText()) : std::string()});
    NtfBeginWait("正在进入朋友房 ...", 10);
}
