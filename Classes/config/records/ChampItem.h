#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <string>

#include "GavoUtil/text/Numbers.h"
#include "config/records/ChampState.h"

/// The prize of one place: a row of "Table/Share%d.csv".
struct CZnShareProg {
    float rate = 0;
    int ring = 0;
    int money = 0;
    std::array<int, 3> items{};
    std::array<int, 3> counts{};

    /// The place's share of the pool, held within an int whatever the table says; a rate that is no number gives 0.
    int CoinsOf(int pool) const {
        const double coins = static_cast<double>(static_cast<float>(pool) * rate);
        if (std::isnan(coins)) return 0;
        return static_cast<int>(
            std::clamp<double>(coins, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};

/// One step of the rising ante: a row of "Table/Ante%d.csv".
struct CZnAnteUp {
    int interval = 0;
    int ante = 0;
};

/// What decides, beside its row, where a tournament stands.
struct ChampMoment {
    ChampState state = ChampState::Unknown;
    int weekday = 0;  ///< The server's: 0 is Sunday.
    int64_t now = 0;
};

/// A tournament, held on a date or on a weekday: a row of "Table/Champ.csv".
struct CZnChampItm {
    int pid = 0;
    int nxtId = 0;
    int cost = 0;
    int ticket = 0;
    bool onlyTicket = false;
    int anteEnd = 0;
    int shareEnd = 0;
    int special = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int week = 0;           ///< 0 is Sunday.
    int startSecond = 0;    ///< Of the day.
    int delay = 0;          ///< Minutes of late registration.
    int64_t startTime = 0;  ///< Seconds since 1970.
    int joinMin = 0;
    int joinMax = 0;
    int jeton = 0;
    int bonus = 0;
    int poolType = 0;
    int poolMode = 0;  ///< The id of its prize shares.
    int anteUp = 0;    ///< The id of its ante schedule.
    int rebuy = 0;
    int rebuyTime = 0;
    int icon = 0;
    int order = 0;
    int group = 0;
    int titleRes = 0;
    std::string showOffTM;
    std::string showOnTM;
    std::string title;
    std::string desc;
    std::string start;  ///< "20:00:00".
    std::string exclusive;

    /// Works out startTime. A weekday's tournament falls in today's week, Sunday to Saturday, so it may be past.
    void GenTime(const std::tm& today);

    bool IsDated() const { return year > 0 && month > 0 && day > 0; }
    bool Isfree() const { return cost <= 0 && ticket <= 0; }
    int AddOnChips() const { return NearestInt32(int64_t{jeton} + jeton / 2); }
    bool IsSignOpen(int secondOfDay) const;
    std::string GetStartTMStr() const;

    bool CanJoin(const ChampMoment& moment) const;
    bool IsGoing(const ChampMoment& moment) const;
    /// Whether it has left the list, or is still too far ahead to be on it.
    bool IsClosed(const ChampMoment& moment) const;

    // The same, as the game sees things now. Defined in model/handlers/ChampSchedule.cpp, outside the core.
    bool CanJoin() const;
    bool IsGoing() const;
    bool IsClosed() const;

    // Not called by the game.
    bool CanShow(int64_t /*time*/) const { return true; }
    std::string GetPoolType() const { return poolType != 0 ? "动态" : "固定"; }
};

/// The order of tournament lists; used with a stable sort.
struct CSortChmpB {
    bool operator()(const CZnChampItm* a, const CZnChampItm* b) const { return a->startTime < b->startTime; }
};
