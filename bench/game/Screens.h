#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "screens/lobby/lists/TableLists.h"
#include "screens/shop/bag/Bag.h"
#include "screens/shop/rewards/Activities.h"
#include "screens/shop/rewards/LoginCalendar.h"
#include "screens/shop/store/Store.h"

/// The screens that the hall leads to.
inline std::vector<std::pair<const char*, std::function<void()>>> ScreensToOpen() {
    return {
        {"the table list", CZunLyrPlaybz2::create},
        {"the store", [] { CZunLyrStore::create(); }},
        {"the bag", CZunLyrMyItems::create},
        {"the activities", CZunLyrActivities::create},
        {"the calendar", CZunLyrContinueLogin::create},
    };
}
