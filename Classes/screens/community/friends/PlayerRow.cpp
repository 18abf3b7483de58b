/*
 * Builds a row with two touch targets, the cell itself and the button drawn above it, each with
 * its own handler; the caller adds any text the row needs.
 */
#include "screens/community/friends/PlayerRow.h"

#include "screens/Screen.h"
#include "screens/community/SmallAvatar.h"

CZunCell* MakePlayerRow(const PlayerRow& player) {
    CZunCell* row = Describe(CZunCell::create("BtnImg/btn_friendlist01.png", player.selectedGround))
                        .UserValue(player.accountId)
                        .OnClick(player.onTouch);
    row->setSize({player.width, 82});
    row->SetForwardsTouches(true);
    row->Add(SmallAvatar(player.iconId, player.online)).At(3, 4).Z(2);
    row->Add(Button("BtnImg/btn_friendlist04.png")).At(player.buttonX, 9).Z(3).Grows().OnTap(player.onButton);
    return row;
}
