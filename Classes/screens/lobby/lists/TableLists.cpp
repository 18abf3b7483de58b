/*
 * Opens the two table lists under their stage tags and asks for the VIP tables with each opening.
 * The create2 variants open the list through create first and then run OnClickGbhome on it.
 */
#include "screens/lobby/lists/TableLists.h"

#include "stage/Screens.h"

namespace {

template <class List>
List* Open(StageTag tag) {
    List* list = OpenScreen<List>(tag);
    list->RequestVipTables();
    return list;
}

template <class List>
List* OnVipTab(List* list) {
    list->OnClickGbhome();
    return list;
}

}  // namespace

CZunLyrPlaybz2* CZunLyrPlaybz2::create() {
    return Open<CZunLyrPlaybz2>(StageTag::StandardTables);
}

CZunLyrPlaybz2* CZunLyrPlaybz2::create2() {
    return OnVipTab(create());
}

CZunLyrPlayBlood2* CZunLyrPlayBlood2::create() {
    return Open<CZunLyrPlayBlood2>(StageTag::BloodTables);
}

CZunLyrPlayBlood2* CZunLyrPlayBlood2::create2() {
    return OnVipTab(create());
}
