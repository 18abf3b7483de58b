/*
 * Lists what each place wins: an item, if the share names a known one, and coins worked out from
 * the tournament's bonus.
 */
#include "screens/table/tournament/panels/PrizePanel.h"

#include "config/Lookups.h"
#include "config/TableMng.h"
#include "screens/Screen.h"

void CZunLyrBonus::InitBonusList(const CZnChampItm& champ) {
    ResetList();
    if (const std::vector<CZnShareProg>* shares = g_TableMng->GetShared(champ.poolMode)) {
        int place = 0;
        // The place is the record's position, counted from 1; only the first item of a share is
        // shown.
        for (const CZnShareProg& share : *shares) AddPrize(++place, share.items.front(), share.CoinsOf(champ.bonus));
    }
    ShowRows();
}

void CZunLyrBonus::AddPrize(int place, int itemId, int coins) {
    CZunCell* row = AddRow();
    AddPlace(row, place);
    if (const CZnItmInI* item = GetItmInI(itemId)) {
        // The gift mark stands just right of the name, so the name is centred.
        const CZunText* name = row->Add(OutlinedText(item->name, 24)).CenterAt(445, 48).Z(60);
        // A name 100 wide ends at 495, and the mark's corner is then at 500.
        if (!item->name.empty()) {
            row->Add(Picture("ImgIcon/bkg_jbchips_have02.png")).CornerAt(450 + name->width() / 2, 30).Z(3);
        }
    } else {
        row->Add(OutlinedText("无", 24)).CornerAt(422, 16).Z(30);
    }
    row->Add(AddNumImg(coins, DigitStyle::Count)).At(746, 36, anchor::kBottom).Z(4).Scale(0.65f);
}
