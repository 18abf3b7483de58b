/*
 * Builds the form for a new character, checks what was entered and sends it to the server. Gender
 * and avatar are held separately: tapping one leaves the other alone, and only Relatedreset brings
 * them into line. The nickname comes from the stored social name or from the random parts, which
 * therefore have to be loaded before the first draw. Going back logs out and hands over to the
 * login screen waiting underneath.
 */
#include "screens/login/Role.h"

#include "GavoCtrl/input/Editor.h"
#include "GavoCtrl/text/Labels.h"
#include "GavoUtil/Settings.h"
#include "config/Lookups.h"
#include "platform/account/GameAccount.h"
#include "platform/photo/PhotoPanel.h"
#include "protocol/client/AccountSenders.h"
#include "screens/login/Login.h"
#include "screens/login/account/Form.h"

namespace {

/// Seven Chinese characters.
constexpr size_t kMaxNameBytes = 21;

}  // namespace

bool CZunLyrRole::init() {
    names_.LoadRolCfg();
    AddDialog("ImgIcon/biaoti_CreateRole.png");

    avatar_ = Add(RoundAvatar::create(GetImgRes(icon_), 130)->WithRing()).At(568, 432).Z(10).Tag(kHeadPicture);
    Add(Button({134, 134})).CenterAt(568, 432).Z(20).Tag(kIconButton).OnClick({this, &CZunLyrRole::OnClickSelIcnBtn});

    Add(OutlinedText("昵称:", 26)).At(386, 288, anchor::kRight).Z(10);
    Add(Picture("SmallImg/bkg_RoleEdit.png")).At(568, 288).Z(10);
    name_ = Add(CZunEditor::create("请输入昵称", Getfont(), 26)).Z(20).Tag(kNameField);
    name_->setAlignment(HAlign::Left, VAlign::Center);
    name_->SetEditRect({414, 260, 312, 56});
    Add(Button("BtnImg/imgRand.png")).CenterAt(778, 288).Z(10).Grows().OnClick({this, &CZunLyrRole::OnClickRand});

    man_ =
        AddGenderChoice(450, "男", "SmallImg/GongYong_xingbieManImage", kManMark, {this, &CZunLyrRole::OnClickManBtn});
    woman_ = AddGenderChoice(617, "女", "SmallImg/GongYong_xingbieWomenImage", kWomanMark,
                             {this, &CZunLyrRole::OnClickWomanBtn});

    AddFormButton(*this, "创            建", 568, 76).OnClick({this, &CZunLyrRole::OnClickCreate});

    // Needs both gender choices to exist, and comes before the name, which is drawn for the
    // selected gender.
    SelectGender(Gender::Woman);
    SetRandName();
    return true;
}

// Two pictures share one place: the "02" one is always there, and the mark above it is shown by
// SelectGender only while this gender is chosen.
CZunLyrRole::GenderChoice CZunLyrRole::AddGenderChoice(float x, std::string_view word, std::string_view picture,
                                                       Child mark, CZunButton::Handler choose) {
    // Our plate carries the mark and the word and is 120 wide: each stands 24 left of its place, so that the pair is
    // centred under the name field.
    CZunButton* button = Add(Button("BtnImg/btnGender01.png", "BtnImg/btnGender02.png"))
                             .At(x - 24, 162)
                             .Z(10)
                             .OnClick(std::move(choose));
    button->Add(Picture(std::string(picture) + "02.png")).At(36, 30).Z(10);
    button->Add(OutlinedText(word, 26)).CenterAt(78, 30).Z(10);
    return {button, button->Add(Picture(std::string(picture) + ".png")).At(36, 30).Z(11).Tag(mark)};
}

void CZunLyrRole::SelectGender(Gender gender) {
    gender_ = gender;
    for (const auto& [choice, chosen] : {std::pair(man_, gender == Gender::Man), {woman_, gender == Gender::Woman}}) {
        choice.button->ChangeSelect(chosen);
        choice.mark->setVisible(chosen);
    }
}

// An icon without a picture file is still remembered, and the old picture stays.
void CZunLyrRole::ShowIcon(Icon icon) {
    icon_ = icon;
    if (const std::string file = GetImgRes(icon); !file.empty()) avatar_->SetPicture(file);
}

// Any icon but kManIcon counts as a woman's.
void CZunLyrRole::Relatedreset(bool fromIcon) {
    if (fromIcon) return SelectGender(icon_ == kManIcon ? Gender::Man : Gender::Woman);
    ShowIcon(gender_ == Gender::Man ? kManIcon : kWomanIcon);
}

void CZunLyrRole::NtfFadeIn() {
    NtfRunFadeIn(this, 1);
    EnterWith(act::sequence({act::delay(1), act::call([] { g_stage->UnlockTouch(); })}));
}

// A stored social name wins over a random one, so the random button then puts that name back.
void CZunLyrRole::SetRandName() {
    const std::string socialName = GetZunString(setting::kNickName);
    name_->setText(socialName.empty() ? names_.Draw(gender_ == Gender::Man) : socialName);
}

void CZunLyrRole::OnClickCreate() {
    const std::string name = name_->GetText();
    if (name.empty()) return name_->ActiveInput();
    if (HaveShildWords(name)) return ShowRedTip("输入内容含有不合法字符，请重新输入");
    // The size is in bytes: seven characters of three bytes make 21 and pass, and so do 21 Latin
    // letters.
    if (name.size() > kMaxNameBytes) return ShowRedTip("角色名长度不超出7个汉字");

    name_->DisactiveInput();
    // The gender goes out as its position in the enum, Man 0 and Woman 1, so reordering the enum
    // would change the request.
    CZnCSRole::PostToSever(name, "", icon_, static_cast<int>(gender_));
    NtfBeginWait("正在创建角色 ...");
    g_GmAnaly->NtfAddEvnArg("HeadIcon", "%d", icon_);
    g_GmAnaly->NtfAddEvnArg("SexID", "%d", static_cast<int>(gender_));
    g_GmAnaly->NtfSendEvn("创建角色");
}

void CZunLyrRole::OnClickPickIcon() {
    CZnImgPicker* panel = CZnImgPicker::create();
    panel->SetListener({this, &CZunLyrRole::OnClickPickedImg});
    panel->setY(panel->y() - 220);
}

// The path travels through the settings: it is stored here and read back by OnRefHead.
void CZunLyrRole::OnClickPickedImg(CZnImgPicker* panel) {
    SetZunString(setting::kHeadIcon, panel->ChosenPath());
    NtfBeginWait("正在刷新头像 ...", {this, &CZunLyrRole::OnRefHead}, 0.5f);
}

// Only the picture changes. icon_ keeps its number, and that is what OnClickCreate sends.
void CZunLyrRole::OnRefHead() {
    NtfEndWait();
    if (const std::string file = GetZunString(setting::kHeadIcon); !file.empty()) avatar_->SetPicture(file);
}

// The login screen's buttons may be off the screen and disabled, so they are flown back in and
// enabled again.
void CZunLyrRole::OnClickBack() {
    g_GmAcc->OnClickLogout();
    if (auto* login = CZunLyrLgn::Find()) {
        login->BtnMoveOut();
        login->ResetLyrLgn();
    }
}
