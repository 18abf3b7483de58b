#pragma once

#include <string>
#include <vector>

#include "model/rules/Card.h"

/// An example of a hand type: a row of "Table/PaiXingMiddle.csv".
struct CHelpCrd {
    int pid = 0;
    int score = 0;
    std::string name;
    std::vector<CZnCard> cards;
};

/// One card of a tutorial deal.
struct HelpDealCard {
    int pid = 0;
    CZnCard card;
};

using CHelpTestCrd = HelpDealCard;
using CHelpChengCrd = HelpDealCard;
using CHelpBaoCrd = HelpDealCard;
using CHelpBaoCrd2 = HelpDealCard;
