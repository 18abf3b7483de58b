/*
 * Pins the background picture to the corner of a player overlay.
 */
#include "screens/community/Overlay.h"

#include "GavoCtrl/helpers/Sprites.h"

void PlayerOverlay::AddGround() {
    Add(Picture("SmallImg/bkg_friend_mess.png")).CornerAt(0, 0);
}
