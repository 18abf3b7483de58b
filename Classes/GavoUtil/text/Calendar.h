#pragma once

// Conversions between seconds since 1970 and the local calendar. Nothing here reads a clock.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86'400;
constexpr int kDaysPerWeek = 7;

struct HoursMinutesSeconds {
    int hours;
    int minutes;
    int seconds;
};

constexpr HoursMinutesSeconds ZnSplitTMSec(int seconds) {
    return {seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute};
}

constexpr int SecondOfDay(const std::tm& time) {
    return time.tm_hour * kSecondsPerHour + time.tm_min * kSecondsPerMinute + time.tm_sec;
}

std::tm LocalTime(int64_t seconds);

/// Local standard time from a date as people write it (year 2016, month 1 to 12); 0 for anything before 1970.
int64_t NtfMakeTM(std::tm calendar);
int64_t NtfMakeTM(int year, int month, int day, int hour, int minute, int second);

/// "2016年5月20日 9:05:00".
std::string TimeToStringA(int64_t seconds);

/// "周一" to "周六" for 1 to 6, else "周日".
std::string GavoToWeekString(int day);

/// The picture of that name.
std::string GavoGetWeekString2(int day);

/// A time for the digit pictures, which write the last colon as "m": "05:30" gives "05m30".
std::string GavoTimeTransfer(std::string_view time);
