/*
 * Supplies popups with their way of closing and with the parts of the common dialog, which
 * AddDialog puts together.
 */
#include "stage/PopupLayer.h"

#include "GavoCtrl/helpers/Sprites.h"
#include "stage/Stage.h"

void PopupLayer::Close() {
    g_stage->TryPopThis(this);
    NtfExitScene();
}

bool PopupLayer::TouchInsideOrClose(const Touch& touch) {
    // A blocked or locked popup refuses the touch and stays open.
    if (IsBlocked() || IsLocked()) return false;
    if (!CZunLayer::touchBegan(touch)) Close();
    return true;
}

Placed<Sprite> PopupLayer::AddDimmer() {
    // At ten times the design size, the dimmer still covers the whole design area when the layer
    // is scaled down to 0.1.
    return Add(Picture(kDimPicture)).Centered().Stretch(kDesignSize * 10);
}

Placed<Sprite> PopupLayer::AddFrame() {
    AddDimmer();
    return Add(Picture("SmallImg/bkgLittleFrame.png")).Centered().Z(1);
}

// In the middle of the frame's header band, where every dialog on this frame has its title.
Placed<Sprite> PopupLayer::AddTitle(std::string_view file) {
    return Add(Picture(file)).At(568, 557).Z(5);
}

Placed<CZunButton> PopupLayer::AddBackButton() {
    return Add(CreateBackBtn()).At(GetBackBtnPos()).Z(10).OnClose({this, &PopupLayer::OnClickBack});
}

void PopupLayer::AddDialog(std::string_view titleFile) {
    AddFrame();
    AddTitle(titleFile);
    AddBackButton();
}
