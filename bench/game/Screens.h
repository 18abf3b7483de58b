/*
 * Pairs a printed name with the function that opens the screen. MeasureOpening runs each function
 * in a game that has entered the hall, twice per start, so an opener has to work from there and
 * again after its screen was popped. The name is also the filter: "settings" picks both the
 * settings menu and the system settings.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "screens/community/friends/Friends.h"
#include "screens/community/mail/Mail.h"
#include "screens/community/ranks/RankLists.h"
#include "screens/lobby/lists/TableLists.h"
#include "screens/lobby/profile/PlayerCard.h"
#include "screens/lobby/rooms/RoomList.h"
#include "screens/lobby/settings/SettingsMenu.h"
#include "screens/lobby/settings/SystemSettings.h"
#include "screens/shop/bag/Bag.h"
#include "screens/shop/rewards/Activities.h"
#include "screens/shop/rewards/LoginCalendar.h"
#include "screens/shop/store/Store.h"
#include "screens/table/tournament/list/TournamentList.h"
#include "screens/tutorial/Welcome.h"

/// The screens that the hall leads to.
inline std::vector<std::pair<const char*, std::function<void()>>> ScreensToOpen() {
    // The function type returns void, so what a creator returns is dropped. The rank lists need a
    // lambda to pass their tag.
    return {
        {"the table list", CZunLyrPlaybz2::create},
        {"the tournaments", CZunLyrPlayjb::create},
        {"the friend rooms", CZunLyrPlayFriend::create},
        {"the player card", CZunLyrUserInfo::createMyself},
        {"the friends", CZunLyrAddFriend::create},
        {"the mail box", CZunLyrMail::create},
        {"the rank lists", [] { CZunLyrRankList::create(CRankTag::Wealth); }},
        {"the store", [] { CZunLyrStore::create(); }},
        {"the bag", CZunLyrMyItems::create},
        {"the activities", CZunLyrActivities::create},
        {"the calendar", CZunLyrContinueLogin::create},
        {"the settings menu", [] { CZunLyrPlaySet::create(); }},
        {"the system settings", CZunLyrSysetMain::create},
        {"the tutorial", CGavoHelpMain::create},
    };
}
