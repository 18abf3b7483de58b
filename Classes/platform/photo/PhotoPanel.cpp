/*
 * Builds the sheet of photo sources, slides it in and out, and passes on what was chosen. The
 * album and camera buttons start a pick whose bytes go to the receiver. A file path from the host
 * takes another way, through GavoSelImage and CallListener to the listener. Cancel, a touch
 * outside the sheet and the host's path all leave through ExitScene.
 */
#include "platform/photo/PhotoPanel.h"

#include "GavoCtrl/Button.h"
#include "GavoCtrl/helpers/HitTest.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoCtrl/text/Text.h"
#include "stage/Screens.h"

namespace {

// The panel's place while hidden, 220 units below its shown place. init adds the same 220 to the
// layer's height.
constexpr Point kBelowScreen{0, -220};
constexpr float kSlideSeconds = 0.2f;

}  // namespace

CZnImgPicker* CZnImgPicker::create() {
    if (auto* open = FindOpenScreen<CZnImgPicker>(StageTag::PhotoSource)) g_stage->PopIfNot(open);
    return OpenScreen<CZnImgPicker>(StageTag::PhotoSource);
}

bool CZnImgPicker::init() {
    // Taller than the screen by the length of the slide, so that the dimming covers it all the way.
    setSize({kDesignSize.width, kDesignSize.height - kBelowScreen.y});
    Add(Picture(kDimPicture)).Stretch(size()).Centered().Z(5);
    Add(Picture("SmallImg/bkgImgPicker.png")).At(568, 0, anchor::kBottom).Z(6).Tag(kSheet);

    const struct {
        int row;  // From the bottom.
        const char* caption;
        const char* icon;
        float iconY;
        void (CZnImgPicker::*onClick)();
    } choices[] = {
        {2, "相      册", "ImgIcon/iconPhotoAlum.png", 14, &CZnImgPicker::OnClickPhoto},
        {1, "拍      照", "ImgIcon/iconTakePhoto.png", 20, &CZnImgPicker::OnClickCamera},
        {0, "取      消", "ImgIcon/iconCancel.png", 14, &CZnImgPicker::OnClickCancel},
    };
    // Choosing where the photo comes from makes no click.
    for (const auto& [row, caption, icon, iconY, onClick] : choices) {
        CZunButton* button = Button("BtnImg/button_list02.png", "BtnImg/button_list01.png");
        // Rows stack upwards from 4 units above the bottom: with a button 100 high, rows 0, 1 and
        // 2 would stand at 4, 104 and 204.
        Add(button).At(568, row * button->height() + 4, anchor::kBottom).Z(10).OnTap({this, onClick});
        AddTo(button, OutlinedText(caption, 30)).Centered({16, 0}).Z(10);
        AddTo(button, Picture(icon)).CornerAt(358, iconY).Z(10);
    }
    return true;
}

void CZnImgPicker::NtfEnterScene() {
    // Put below the screen first, so that the slide starts from there.
    setPosition(kBelowScreen);
    SlideIn({0, 0}, kSlideSeconds);
}

void CZnImgPicker::ExitScene() {
    // Several ways out can follow one another, such as a touch outside while the panel is already
    // leaving; the check keeps a second slide from starting.
    if (!IsClosing()) SlideOut(kBelowScreen, kSlideSeconds);
}

bool CZnImgPicker::touchBegan(const Touch& touch) {
    if (IsBlocked() || IsLocked()) return false;
    // A touch on the sheet is left to the base class; one anywhere else closes the panel.
    if (IsTouchOn(child(kSheet), touch)) return CZunLayer::touchBegan(touch);
    ExitScene();
    return true;
}

void CZnImgPicker::CallListener(const std::string& path) {
    if (!path.empty()) {
        // Set before the listener is called, because the listener reads it through ChosenPath.
        chosen_path_ = path;
        // Every pick is saved under the same name.
        engine::Texture::forget(path);
        listener_(this);
    }
    // Reached with an empty path too, so the panel closes even when nothing was chosen.
    ExitScene();
}

void GavoSelImage(const std::string& path) {
    if (auto* panel = FindScreen<CZnImgPicker>(StageTag::PhotoSource)) panel->CallListener(path);
}
