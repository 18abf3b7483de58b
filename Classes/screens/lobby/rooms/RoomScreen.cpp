/*
 * Draws the background, top bar and back button of the friend room screens. Both call it first in
 * their init, before adding content of their own, and pass only the title and its height.
 */
#include "screens/lobby/rooms/RoomScreen.h"

#include "screens/Screen.h"

void RoomScreen::AddScenery(std::string_view title, float titleBelowTop) {
    Add(Picture("BigBkg/bkg_General.png")).CornerAt(0, 0);
    Add(Picture("BigBkg/bkg_line.png")).CornerAt(0, 0).Stretch(size()).Opacity(229);
    Add(Picture("SmallImg/img_Stroe_top.png")).At(size().at(anchor::kTop), anchor::kTop);
    Add(Picture(title)).At(568, height() - titleBelowTop);
    Add(Button("BtnImg/GongYong_fanhui.png", "BtnImg/GongYong_fanhui1.png"))
        .At(30, 567)
        .OnClose({this, &RoomScreen::OnClickBack});
}
