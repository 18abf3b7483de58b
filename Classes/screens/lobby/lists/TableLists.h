#pragma once

#include "screens/lobby/lists/TableList.h"

/// The standard tables.
class CZunLyrPlaybz2 final : public TableList {
public:
    CZunLyrPlaybz2() : TableList(kStandardList) {}
    static CZunLyrPlaybz2* create();
    /// On the VIP tab.
    static CZunLyrPlaybz2* create2();
};

/// The blood-battle tables.
class CZunLyrPlayBlood2 final : public TableList {
public:
    CZunLyrPlayBlood2() : TableList(kBloodList) {}
    static CZunLyrPlayBlood2* create();
    /// On the VIP tab.
    static CZunLyrPlayBlood2* create2();
};
