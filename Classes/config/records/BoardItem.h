#pragma once

#include <cstdint>

enum class CZnBrdType : int32_t { Standard, StandardVip, Blood, BloodVip };

/// A table level: a row of "Table/Table.csv".
struct CZnBoardItm {
    int pid = 0;
    CZnBrdType treat = CZnBrdType::Standard;
    int type = 0;
    int ante = 0;
    int minIn = 0;  ///< The smallest buy-in.
    int time = 0;
    float tax2 = 0;
    float reTax2 = 0;
    float tax3 = 0;
    float reTax3 = 0;
    bool view = false;
};
