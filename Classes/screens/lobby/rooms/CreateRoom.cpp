/*
 * Builds the form for a new friend room and sends it. The four option pickers are wired to this
 * screen's handlers, which pass each tap back to the picker concerned, while Toggle sees to it
 * that opening one list closes the others. On "create", the name is cut and checked against the
 * known rooms before it goes to the server with the password's digest, and the screen closes only
 * if the checks pass.
 */
#include "screens/lobby/rooms/CreateRoom.h"

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/helpers/Fit.h"
#include "GavoUtil/text/Md5.h"
#include "engine/base/Utf8.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/client/TableSenders.h"
#include "screens/login/account/Form.h"

namespace {

// One byte of the protocol's array is kept back for the terminating zero.
constexpr size_t kLongestName = sizeof(CZnRmNewArg::name) - 1;

constexpr std::array<OptionPicker::Option, 4> kOptions{{
    {"SmallImg/bkgCreateJu.png", {20, 50, 100}, ""},
    {"SmallImg/bkgCreateTim.png", {2, 5, 10}, "小时"},
    {"SmallImg/bkgCreateSc.png", {10000, 50000, 100000}, ""},
    {"SmallImg/bkgCreateSig.png", {5, 10, 15}, "分钟"},
}};

}  // namespace

CZunLyrCreatRoom* CZunLyrCreatRoom::create() {
    return OpenScreen<CZunLyrCreatRoom>(StageTag::CreateRoom);
}

bool CZunLyrCreatRoom::init() {
    AddScenery("ImgIcon/imgTitleCreateRM.png", 44);
    AddPlayer();
    Add(Picture("SmallImg/imgCreateRM01.png")).Centered({0, -97});
    // The two fields stand in the middle of our panel, 70 apart, each caption just left of its field.
    name_ = AddFormField(*this, {.caption = "名称",
                                 .placeholder = "请输入房间名",
                                 .area = {355, 236, 490, 45},
                                 .filter = {.maxCharacters = 15, .noPunctuation = true}});
    password_ = AddFormField(*this, {.caption = "密码",
                                     .placeholder = "请输入密码",
                                     .area = {355, 166, 490, 45},
                                     .filter = {.maxCharacters = 11, .accountCharactersOnly = true},
                                     .password = true});
    AddPickers();
    Add(BlueButton())
        .At(568, 45, anchor::kBottom)
        .PlainCaption("创 建")
        .OnClick({this, &CZunLyrCreatRoom::OnClickCreate});
    Add(PlainText("每小时房费为30元", 16, color::kSkyBlue)).At(568, 24);
    return true;
}

void CZunLyrCreatRoom::AddPlayer() {
    Add(RoundAvatar::create(g_pSelf->GetSelfIcon(), 78)->WithRing()).At(880, 597);
    Add(Picture(GetXingBieImg(g_pSelf->GetFlags()))).At(942, 613);
    // A long name is made smaller rather than run off the screen's edge.
    ShrinkToWidth(Add(PlainText(g_pSelf->nickname, 22)).At(961, 613, anchor::kLeft).get(), kDesignSize.width - 971);
    // Our coin is round, so it is drawn 27 points across rather than 25 x 30.
    Add(Picture("ImgIcon/imgIcon1.png")).At(942, 578).Stretch({27, 27});
    Add(AddNumImg(g_pSelf->GetINT64(CZnVType::Coins), DigitStyle::Coins)).At(961, 578, anchor::kLeft);
}

void CZunLyrCreatRoom::AddPickers() {
    using Handlers = std::pair<void (CZunLyrCreatRoom::*)(), void (CZunLyrCreatRoom::*)(CZunCell*)>;
    // The order must match both kOptions and the Picker enum, since the loop pairs them by index
    // and the handlers find their picker by the enum. A swapped row would make one picker's button
    // open another's list.
    constexpr std::array<Handlers, 4> kHandlers{{
        {&CZunLyrCreatRoom::OnClickNumber, &CZunLyrCreatRoom::OnClickNumberItem},
        {&CZunLyrCreatRoom::OnClickTime, &CZunLyrCreatRoom::OnClickTimeItem},
        {&CZunLyrCreatRoom::OnClickPoint, &CZunLyrCreatRoom::OnClickPointItem},
        {&CZunLyrCreatRoom::OnClickSingle, &CZunLyrCreatRoom::OnClickSingleItem},
    }};
    for (size_t i = 0; i < pickers_.size(); ++i) {
        const auto [toggle, picked] = kHandlers[i];
        // The pickers stand 283 apart, with left edges at 6, 289, 572 and 855.
        pickers_[i].AddTo(*this, kOptions[i], 6 + 283 * static_cast<float>(i), {this, toggle}, {this, picked});
    }
}

void CZunLyrCreatRoom::Toggle(const OptionPicker& picker) {
    // Pickers are told apart by address, so `picker` must be an element of pickers_ and not a
    // copy. With the hours open, a tap on the points closes the hours and opens the points; a
    // second tap on the points closes them too.
    for (OptionPicker& each : pickers_) each.SetOpen(&each == &picker && !each.IsOpen());
}

void CZunLyrCreatRoom::OnClickCreate() {
    // The field counts characters but the protocol counts bytes: 15 Chinese characters can take 45
    // bytes in UTF-8. Cutting comes first, so that the checks below see the very name that will be
    // sent.
    const std::string_view name = engine::utf8::cutToBytes(name_->GetText(), kLongestName);
    if (name.empty()) return ShowRedTip("房间名不能为空");
    if (g_pDTMng->HasRoom(name)) return ShowRedTip("房间名已存在");
    CZnCSRomNew::PostToSever({.name = name, .passwordDigest = ZunMD5(password_->GetText())});
    Close();
}
