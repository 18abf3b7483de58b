#include "screens/table/manager/AddTable.h"

#include "screens/Screen.h"
#include "screens/lobby/lists/TableLists.h"
#include "screens/table/tournament/list/TournamentList.h"

bool CZunLyrAddTable::init() {
    AddDialog("ImgIcon/imgTxtAddTable.png");
    Add(Picture("BigBkg/bkg_AddTable.png")).Centered({0, -33}).Z(2);
    AddMode({108, 250}, "SmallImg/imgLabelChamp.png", {this, &CZunLyrAddTable::OnClickJbsBtn});
    AddMode({419, 570}, "SmallImg/imgLabelBZ.png", {this, &CZunLyrAddTable::OnClickBZBtn});
    AddMode({734, 890}, "SmallImg/imgLabelXZ.png", {this, &CZunLyrAddTable::OnClickXZBtn});
    return true;
}

void CZunLyrAddTable::AddMode(ModePlaces places, std::string_view label, CZunButton::Handler handler) {
    CZunButton* button =
        Add(Button("BtnImg/bkg_paizhuobeijing.png")).At(places.buttonX, 172).Z(10).Grows().OnClick(std::move(handler));
    // Our label is 150 tall, its emblem above its words: this corner centres it across the table, lays the words
    // on the middle of the felt and lets the emblem rise above the rim.
    AddTo(button, Picture(label)).CornerAt(60, 68).Z(5);
    Add(Picture("SmallImg/imgTopLight.png")).At(places.lightX, height() - 118, anchor::kTop).Z(8);
}

void CZunLyrAddTable::OnClickJbsBtn() {
    CZunLyrPlayjb::create();
}

void CZunLyrAddTable::OnClickBZBtn() {
    CZunLyrPlaybz2::create()->inTable = true;
}

void CZunLyrAddTable::OnClickXZBtn() {
    CZunLyrPlayBlood2::create()->inTable = true;
}
