/*
 * Builds the four mode buttons from the table kModes and moves them in and out at the right side
 * of the hall. A row of the table holds a button's two faces, its lights and its flight, and the
 * row's index also picks the handler. Quick start posts a join request behind a wait notice. The
 * other modes go through LeaveFor, which clears the hall and opens the chosen list a second later.
 */
#include "screens/lobby/hall/ModePanel.h"

#include "protocol/client/TableSenders.h"
#include "screens/Screen.h"
#include "screens/lobby/hall/Hall.h"
#include "screens/lobby/lists/TableLists.h"
#include "screens/lobby/rooms/RoomList.h"
#include "screens/table/tournament/list/TournamentList.h"

namespace {

/// One face of a mode's button.
struct FacePictures {
    const char* plate;
    const char* caption;
    const char* icon;
};

// The sweep is a function, so that modes can use different light effects, and the delays keep the
// buttons from flashing in step.
struct Lights {
    const char* stencil;  ///< Where the light sweeps across the caption.
    const char* glow;     ///< Pulses over the icon.
    Node* (*sweep)(std::string_view stencil, std::string_view light, float delay, float seconds);
    float sweepDelay;
    float glowDelay;
};

// Points are relative to the panel. The x for leaving is kHiddenX for all modes, so a row gives
// just the height.
struct Flight {
    Point start;
    Point shown;
    float hiddenY;
};

struct ModeLook {
    FacePictures normal;
    FacePictures pressed;
    Lights lights;
    Flight flight;
};

// Quick start is 12 points wider than the others, and lines up with their left edge.
constexpr std::array<ModeLook, 4> kModes{{
    {{"MainBottons/bkgQuick01.png", "MainBottons/txtQuick01.png", "MainBottons/iconQuick01.png"},
     {"MainBottons/bkgQuick02.png", "MainBottons/txtQuick02.png", "MainBottons/iconQuick02.png"},
     {"ImgBtnLight/maskQuick.png", "MainBottons/glowQuick.png", NtfAddMaskLight2, 0, 0},
     {{388, 180}, {23, 387}, 480}},
    {{"MainBottons/bkgChamp01.png", "MainBottons/txtChamp01.png", "MainBottons/iconChamp01.png"},
     {"MainBottons/bkgChamp02.png", "MainBottons/txtChamp02.png", "MainBottons/iconChamp02.png"},
     {"ImgBtnLight/maskChamp.png", "MainBottons/glowChamp.png", NtfAddMaskLight3, 0.8f, 0.8f},
     {{380, 30}, {23, 262}, 330}},
    {{"MainBottons/bkgStandard01.png", "MainBottons/txtStandard01.png", "MainBottons/iconStandard01.png"},
     {"MainBottons/bkgStandard02.png", "MainBottons/txtStandard02.png", "MainBottons/iconStandard02.png"},
     {"ImgBtnLight/maskStandard.png", "MainBottons/glowStandard.png", NtfAddMaskLight3, 2, 2},
     {{380, 30}, {23, 137}, 180}},
    {{"MainBottons/bkgBlood01.png", "MainBottons/txtBlood01.png", "MainBottons/iconBlood01.png"},
     {"MainBottons/bkgBlood02.png", "MainBottons/txtBlood02.png", "MainBottons/iconBlood02.png"},
     {"ImgBtnLight/maskBlood.png", "MainBottons/glowBlood.png", NtfAddMaskLight3, 2.8f, 2},
     {{380, 30}, {23, 12}, 30}},
}};
// Lies off the screen: the hall puts the panel, 368 wide, with its right edge at width + 8, so x
// 380 is 20 points past the hall's edge.
constexpr float kHiddenX = 380;
constexpr int kFirstButtonTag = 10000;
constexpr Size kPlainButton{315, 115};
constexpr Point kIconOffset{-92, 6};
constexpr Point kCaptionOffset{44, 0};

// Caption and icon become children of the plate, so a face moves and hides as one sprite.
Sprite* Face(const FacePictures& pictures) {
    Sprite* plate = Picture(pictures.plate);
    AddTo(plate, Picture(pictures.caption)).Centered(kCaptionOffset);
    AddTo(plate, Picture(pictures.icon)).Centered(kIconOffset);
    return plate;
}

// Builds two separate faces, because a node cannot hang in two places. The normal one sets the
// button's size.
CZunButton* ModeButton(const ModeLook& mode) {
    Sprite* face = Face(mode.normal);
    CZunButton* button = Button(face->size());
    button->SetNomalSpriteImg(face);
    button->SetSelectSpriteImg(Face(mode.pressed));

    // The lights belong to the normal face, and go out with it while the button is pressed.
    const Point scale(face->width() / kPlainButton.width, face->height() / kPlainButton.height);
    // The light is made for a plain button and stretched to fit: a face of 327 by 115 gives 327 /
    // 315 = 1.04 across and 1 down.
    AddTo(face, AddBtnLightAnima(0.11f)).Centered().Scale(scale.x, scale.y).Z(0);
    AddTo(face, mode.lights.sweep(mode.lights.stencil, "ImgBtnLight/lightCaption.png", mode.lights.sweepDelay, 1))
        .At(face->size().center() + kCaptionOffset);
    // Invisible at first; the action brings the glow up after its delay.
    AddTo(face, Picture(mode.lights.glow)).Centered(kIconOffset).Opacity(0).Run(AddFideOutInImg(mode.lights.glowDelay));
    return button;
}

// Stops whatever the button is doing, so a change of direction in mid-flight goes on from where
// the button is.
void Fly(Node* button, float delay, float seconds, Point to) {
    button->stopAllActions();
    button->runAction(act::sequence({act::delay(delay), act::moveTo(seconds, to)}));
}

// OnClickQuick hands this to the wait as its failure callback. It takes the notice down itself.
void OnPrepareFailed() {
    NtfEndWait();
    g_GmAnaly->NtfOnEvent("Right进牌桌失败");
}

}  // namespace

bool CZunLyrRight::init() {
    AddButtons();
    // A layer hands on only the touches on its own rectangle, so it reaches to the top of its first button.
    setSize({368, kModes.front().flight.shown.y + buttons_.front()->height()});
    SetBlocked(false);
    return true;
}

void CZunLyrRight::AddButtons() {
    // Must keep the order of kModes, since the index alone joins a handler to its button.
    const std::array handlers{&CZunLyrRight::OnClickQuick, &CZunLyrRight::OnClickChamp, &CZunLyrRight::OnClickStandard,
                              &CZunLyrRight::OnClickBlood};
    for (size_t i = 0; i < kModes.size(); ++i) {
        buttons_[i] = Add(ModeButton(kModes[i]))
                          .At(kModes[i].flight.start)
                          .Z(10)
                          .Tag(kFirstButtonTag + static_cast<int>(i))
                          .OnClick({this, handlers[i]});
    }
    BtnMoveOut();
}

void CZunLyrRight::BtnMoveOut() {
    NtfPlaySound("Sound/UI_flyint.mp3");
    for (size_t i = 0; i < kModes.size(); ++i) {
        Fly(buttons_[i], 0.01f + 0.1f * static_cast<float>(i), 0.18f, kModes[i].flight.shown);
    }
}

// Leaves in the opposite order: the bottom button goes at 0.15 seconds, the top one at 0.51, and
// all are out by 0.63.
void CZunLyrRight::BtnMoveIn() {
    NtfPlaySound("Sound/UI_flyout.mp3");
    for (size_t i = 0; i < kModes.size(); ++i) {
        Fly(buttons_[i], 0.51f - 0.12f * static_cast<float>(i), 0.12f, {kHiddenX, kModes[i].flight.hiddenY});
    }
}

void CZunLyrRight::NtfExitScene() {
    CZunLayer::NtfExitScene();
    stopAllActions();
    runAction(act::moveTo(0.2f, {kDesignSize.width, y()}));
}

void CZunLyrRight::OnClickQuick() {
    // The notice is up before the request goes out, so an answer finds a wait to end.
    NtfBeginWait("正在准备牌桌 ...", OnPrepareFailed, 5);
    CZnCSQuik::PostToSever(JoinKind::QuickStart);
    g_GmAnaly->NtfOnEvent("点快速开始");
}

void CZunLyrRight::OnClickChamp() {
    LeaveFor("点锦标赛", CZunLyrPlayjb::create);
}

void CZunLyrRight::OnClickStandard() {
    // The flag is set right after creation, within the same callback. The blood list below does
    // the same.
    LeaveFor("点标准场", [] { CZunLyrPlaybz2::create()->inTable = false; });
}

void CZunLyrRight::OnClickBlood() {
    LeaveFor("点血战场", [] { CZunLyrPlayBlood2::create()->inTable = false; });
}

void CZunLyrRight::OnClickRoom() {
    LeaveFor("点朋友房", CZunLyrPlayFriend::create);
}

void CZunLyrRight::LeaveFor(std::string_view event, Callback<void()> openList) {
    // Without a hall there is nothing to clear, and the list opens all the same.
    if (auto* hall = CZunLyrMain::Find()) hall->MoveOutLBR();
    // One second covers the slowest way out, the bottom bar's 0.96 seconds.
    after(1, std::move(openList));
    g_GmAnaly->NtfOnEvent(event);
}
