/*
 * Two table lists that differ in the kind handed to TableList and in the stage tag they open
 * under; create2 goes through create, so OnVipTab gets a list that is already open.
 */
#pragma once

#include "screens/lobby/lists/TableList.h"

/// The standard tables.
class CZunLyrPlaybz2 final : public TableList {
public:
    CZunLyrPlaybz2() : TableList(kStandardList) {}
    static CZunLyrPlaybz2* create() { return Open<CZunLyrPlaybz2>(StageTag::StandardTables, kStandardList); }
    static CZunLyrPlaybz2* create2() { return OnVipTab(create()); }
};

/// The blood-battle tables.
class CZunLyrPlayBlood2 final : public TableList {
public:
    CZunLyrPlayBlood2() : TableList(kBloodList) {}
    static CZunLyrPlayBlood2* create() { return Open<CZunLyrPlayBlood2>(StageTag::BloodTables, kBloodList); }
    static CZunLyrPlayBlood2* create2() { return OnVipTab(create()); }
};
