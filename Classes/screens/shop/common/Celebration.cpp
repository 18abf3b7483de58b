/*
 * Dims the screen under two turning lights and closes at a touch, after a delay of 0.2 seconds.
 */
#include "screens/shop/common/Celebration.h"

#include "GavoCtrl/Fittings.h"
#include "screens/Screen.h"

bool Celebration::init() {
    Add(Picture(kDimPicture)).Centered().Stretch(size()).Z(1);
    AddSpinningLights(this);
    return true;
}

void Celebration::NtfExitScene() {
    if (!IsClosing()) ExitWith(act::delay(0.2f));
}

bool Celebration::touchBegan(const Touch&) {
    Close();
    return true;
}
