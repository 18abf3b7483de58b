#include "screens/table/tournament/panels/AntePanel.h"

#include "config/TableMng.h"
#include "screens/Screen.h"

void CZunLyAnte::InitChampAnte(const CZnChampItm& champ) {
    ResetList();
    for (int level = 1; const CZnAnteUp* step = g_TableMng->GetAnteUp(champ.anteUp, level - 1); ++level) {
        AddLevel(level, *step, level == champ.rebuyTime);
    }
    ShowRows();
}

void CZunLyAnte::AddLevel(int level, const CZnAnteUp& step, bool addOn) {
    CZunCell* row = AddRow();
    row->Add(AddNumImg(level, DigitStyle::Count)).At(122, 30, anchor::kBottom).Z(4);

    const Node* ante = row->Add(AddNumImg(step.ante, DigitStyle::Count)).At(446, 36, anchor::kBottom).Z(4).Scale(0.65f);
    const float half = ante->width() / 2;
    // Fitted to our coin, 32 points at this scale and taller than the digits: it keeps 6 points from the shrunken
    // digits and is level with their middle, so that it cannot touch an ante of two or three digits.
    row->Add(Picture("ImgIcon/imgIcon1.png")).CornerAt(408 - half * ante->scaleX(), 30).Z(4).Scale(0.7f);
    if (addOn) row->Add(Picture("ImgIcon/imgIcon_Addon.png")).CornerAt(466 + half, 32).Z(4);

    const Node* minutes = row->Add(AddNumImg(step.interval, DigitStyle::Plain)).At(746, 36, anchor::kBottom).Z(4);
    row->Add(Picture("ImgIcon/bkg_Minutesjb.png")).CornerAt(746 + minutes->width() / 2, 33).Z(4);
}
