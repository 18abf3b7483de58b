#pragma once

// What the player earns by coming back, playing and rising. An `icon` is an id for GetImgRes.

#include <cstdint>
#include <string>

/// One day's login reward: a row of "Table/SignIn.csv".
struct CZnSignIn {
    int item = 0;
    int count = 0;
};

enum class TaskKind { None, ComTable, AntiOne, AntiAgain, AntiMore, AntiVip1, CupRank, OnShare, OnInvite, BestGuys };

/// A row of "Table/Task.csv", with how far the player has come.
struct CZnTaskInI {
    static constexpr int kEverydayGroup = 1, kFantasyGroup = 2, kInvitationGroup = 3;

    int pid = 0;
    int icon = 0;
    int count = 0;
    int require = 0;
    int pre = 0;
    int gems = 0;
    int item = 0;
    int group = 0;
    bool show = false;
    TaskKind type = TaskKind::None;
    std::string name;
    std::string desc;

    // Set from the server.
    int progress = 0;
    bool taken = false;

    bool IsComplete() const { return progress >= count; }
};

/// A row of "Table/LevelUp.csv".
struct CZnLvlItm {
    int lvl = 0;
    int64_t award = 0;
    int64_t lvlUpFp = 0;
    float returnRate = 0;
};

/// A row of "Table/Activity.csv".
struct CZnActiveInI {
    int pid = 0;
    int icon = 0;
    int type = 0;
    std::string group;
    std::string title;
    std::string desc;
    std::string start;
    std::string finish;
    int startType = 0;
    int continuous = 0;
    int travel = 0;  ///< The screen that its button leads to.

    // `start` and `finish` in seconds since 1970.
    int64_t startTime = 0;
    int64_t finishTime = 0;
};
