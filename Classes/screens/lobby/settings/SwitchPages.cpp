#include "screens/lobby/settings/SwitchPages.h"

#include "GavoCtrl/scroll/View.h"
#include "GavoUtil/Settings.h"
#include "model/player/Player.h"
#include "protocol/client/AccountSenders.h"
#include "protocol/wire/FlagGroups.h"
#include "screens/Screen.h"

namespace {

constexpr std::string_view kRowPlate = "SmallImg/bkg_task_list.png";
constexpr Size kRowSize{894, 100};
constexpr float kRowLeft = 121;
constexpr float kCaptionIndent = 30;
constexpr Size kSwitchSize{126, 80};  // the switch stands in the middle, with room to touch around it

using SwitchHandler = Callback<void(bool on)>;

std::string_view SwitchPicture(bool on) {
    return on ? "BtnImg/btn_playseton02.png" : "BtnImg/btn_playsetoff01.png";
}

/// Flips a switch, whose user value is its state, and returns the new state.
bool JudgeOnClick(CZunButton* button) {
    const bool on = button->userValue() == 0;
    Describe(button).UserValue(on)->SetNormalImg(SwitchPicture(on));
    return on;
}

/// The caption of a row, at the left of its middle line, and the switch with its lower-left corner at a place.
void AddSwitch(Node* parent, Point captionLeft, Point switchCorner, std::string_view caption, bool on,
               const SwitchHandler& changed) {
    AddTo(parent, Picture(caption)).At(captionLeft, anchor::kLeft).Z(5);
    AddTo(parent, Button(SwitchPicture(on))).At(switchCorner).Z(5).UserValue(on).OnTap([changed](CZunButton* button) {
        changed(JudgeOnClick(button));
    });
}

/// Sends the wanted state of all the flags of a change, unless the account has it already.
bool PostFlags(ValueChange change, AccountFlags changeable, AccountFlags wanted) {
    const uint32_t bits = wanted.Bits() & changeable.Bits();
    if (bits == (g_pSelf->GetFlags().Bits() & changeable.Bits())) return false;
    CZnCSMdyValue::PostToSever(change, static_cast<int>(bits));
    return true;
}

void SwitchMusic(bool on) {
    on ? NtfPlayBkgMusic("Sound/login.mp3") : NtfPauseBkgMusic(true);
}

}  // namespace

bool CZunLyrSyset::init() {
    flags_ = g_pSelf->GetFlags();
    // Each row's plate is centred on its switch.
    Point switchCorner(850, 374);
    const auto addRow = [&](std::string_view caption, std::string_view key, bool on, const SwitchHandler& apply) {
        const float middle = switchCorner.y + kSwitchSize.height / 2;
        Add(Picture(kRowPlate)).At(kRowLeft, middle, anchor::kLeft);
        AddSwitch(this, {kRowLeft + kCaptionIndent, middle}, switchCorner, caption, on, [key, apply](bool state) {
            NtfPlayDefBtnSnd();
            SetZunBool(key, state);
            apply(state);
        });
        switchCorner.y -= kRowSize.height;
    };
    const auto addFlagRow = [&](std::string_view caption, std::string_view key, CAcf flag) {
        addRow(caption, key, flags_.Has(flag), [this, flag](bool on) { flags_.Set(flag, on); });
    };

    addRow("ImgTxt/bkg_playsyset02.png", setting::kMusicOn, GetZunBool(setting::kMusicOn, true), SwitchMusic);
    addRow("ImgTxt/bkg_playsyset03.png", setting::kEffectsOn, GetZunBool(setting::kEffectsOn, true), {});
    addFlagRow("ImgTxt/bkg_playsyset06.png", setting::kFourColorCards, CAcf::FourColourCards);
    addFlagRow("ImgTxt/bkg_playsyset01.png", setting::kAutoSeat, CAcf::AutoSeat);
    return true;
}

bool CZunLyrSyset::TryToPostToSever() {
    return PostFlags(ValueChange::SystemFlags, kSystemFlags, flags_);
}

bool CZunLyrYinsiSet::init() {
    // The voice refusal has no row, and is sent back as it came.
    constexpr std::pair<int, CAcf> kRows[] = {{1, CAcf::RefuseAskfor},
                                              {2, CAcf::RefuseInvite},
                                              {3, CAcf::RefuseOnLook},
                                              {5, CAcf::RefuseStranger},
                                              {6, CAcf::RefuseWorth}};

    flags_ = g_pSelf->GetFlags();
    CZunView* list = Add(CZunView::create({kRowSize.width, 410})).At(kRowLeft, 54);
    for (const auto& [caption, flag] : kRows) {
        CZunCell* row = CZunCell::create(kRowPlate);
        row->SetForwardsTouches(true);
        AddSwitch(row, {kCaptionIndent, kRowSize.height / 2}, {728, 10}, Format("ImgTxt/txt_refuse0%d.png", caption),
                  flags_.Has(flag), [this, flag = flag](bool on) { flags_.Set(flag, on); });
        list->AddViewCell(row);
    }
    list->NtfLayoutCell2();
    return true;
}

bool CZunLyrYinsiSet::TryToPostToSever() {
    return PostFlags(ValueChange::PrivacyFlags, kPrivacyFlags, flags_);
}
