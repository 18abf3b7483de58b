#include "screens/login/ServerChoice.h"

#include "GavoCtrl/scroll/View.h"
#include "GavoUtil/Settings.h"
#include "net/Connection.h"

namespace {

constexpr int kName = 100;
constexpr int kNoServer = -1;
constexpr float kHandleWidth = 33;

}  // namespace

bool CZunLyrSvr::init() {
    setSize({400, 480});
    SetBlocked(false);
    Add(Picture("SmallImg/A11_beijing.png")).CornerAt(0, 0).Z(1);
    InitLayer();
    handle_ = Add(Button("BtnImg/A11_jiantou00.png")).At(363, 195).Z(10).OnClick({this, &CZunLyrSvr::OnClickExpand});
    return true;
}

void CZunLyrSvr::InitLayer() {
    constexpr std::string_view kRow = "BtnImg/L11_GongYong_buttonBackground02.png";
    // As wide as its rows, and centred on the panel's ground.
    CZunView* list = Add(CZunView::create({320, 400})).At(22, 20).Z(10);
    for (const CZnSvrUrl& server : g_GmNet2->Servers()) {
        CZunCell* cell =
            Describe(CZunCell::create(kRow, kRow)).UserValue(server.id).OnClick({this, &CZunLyrSvr::OnClickViewItem});
        cell->Add(PlainText(server.name, 32)).Centered().Z(10).Tag(kName);
        list->AddViewCell(cell);
        if (server.id == GetZunInt(setting::kLastServer, kNoServer)) Select(cell);
    }
    list->NtfLayoutCell2();
}

void CZunLyrSvr::Select(CZunCell* cell) {
    if (selected_) {
        selected_->NtfUnselected();
        selected_->child<CZunText>(kName)->SetTextColor(color::kWhite);
    }
    selected_ = cell;
    cell->NtfSelected();
    cell->child<CZunText>(kName)->SetTextColor(color::kGreen);
}

void CZunLyrSvr::OnClickViewItem(CZunCell* cell) {
    Select(cell);
    SetZunInt(setting::kLastServer, GavoGetUDT(cell));
    MoveOut();
}

void CZunLyrSvr::NtfEnterScene() {
    GetZunInt(setting::kLastServer, kNoServer) < 0 ? MoveIn() : MoveOut();
}

void CZunLyrSvr::NtfExitScene() {
    if (expanded_) MoveOut();
}

void CZunLyrSvr::OnClickExpand() {
    expanded_ ? MoveOut() : MoveIn();
}

void CZunLyrSvr::MoveIn() {
    Slide(0.1f, true);
}

void CZunLyrSvr::MoveOut() {
    setX(0);
    Slide(0, false);
}

void CZunLyrSvr::Slide(float delay, bool expand) {
    const auto arrive = [this, expand] {
        expanded_ = expand;
        handle_->NtfChangeNml(expand ? "BtnImg/A11_jiantou.png" : "BtnImg/A11_jiantou00.png");
    };
    stopAllActions();
    EnterWith(act::sequence(
        {act::delay(delay), act::moveTo(0.2f, {expand ? 0 : kHandleWidth - width(), y()}), act::call(arrive)}));
}
