// The avatar choice's cell for a photo. The photo stays on the device.

#include "GavoCtrl/scroll/ViewLR.h"
#include "GavoUtil/Log.h"
#include "GavoUtil/Settings.h"
#include "engine/base/SafeFile.h"
#include "engine/services/Files.h"
#include "model/player/Player.h"
#include "platform/photo/PhotoPanel.h"
#include "screens/Screen.h"
#include "screens/lobby/hall/BottomBar.h"
#include "screens/lobby/hall/Hall.h"
#include "screens/lobby/profile/AvatarCell.h"
#include "screens/lobby/profile/AvatarChoice.h"

namespace {

void OnImageData(int /*result*/, std::string_view bytes) {
    const std::filesystem::path file = engine::files::writableFolder() / "gavo_head.jpg";
    // The hall is handed a path, not the bytes, so the file has to be complete first. If writing
    // fails, the hall keeps the picture it has.
    if (!engine::writeFileSafely(file, bytes)) return ZunPrint(CZnLogLvl::Error, "cannot write %s", file.c_str());
    if (auto* hall = CZunLyrMain::Find()) hall->Bar().RefIcon(file.string());
}

}  // namespace

void CZunLyrSelIcon::AddCurIconToCell() {
    auto* cell = engine::create<AvatarCell>(g_pSelf->GetSelfIcon());
    cell->Offer("自定义", {this, &CZunLyrSelIcon::uplodeIcon});
    list_->AddViewCell(cell);
}

void CZunLyrSelIcon::uplodeIcon() {
    CZnImgPicker* panel = CZnImgPicker::create();
    // The picker answers in two ways: the listener reads the chosen path from the panel, while the
    // image's bytes go to OnImageData, which finds the hall by itself and needs nothing from this
    // screen.
    panel->SetListener({this, &CZunLyrSelIcon::OnClickPickedImg});
    panel->SetOnImageDataFunc(OnImageData);
}

void CZunLyrSelIcon::OnClickPickedImg(CZnImgPicker* panel) {
    SetZunString(setting::kHeadIcon, panel->ChosenPath());
    NtfBeginWait("正在刷新头像 ...", 0.5f);
    // As long as the wait shown above, so the row is rebuilt when the wait ends.
    after(0.5f, {this, &CZunLyrSelIcon::OnRefHead});
}

void CZunLyrSelIcon::OnRefHead() {
    if (!GetZunString(setting::kHeadIcon).empty()) InitIconLayer();
}
