/*
 * Converts seconds since 1970 to local calendar fields and back, and writes dates, weekdays and
 * times as texts or picture names.
 */
#include "GavoUtil/text/Calendar.h"

#include <algorithm>
#include <array>

#include "GavoUtil/text/Format.h"

namespace {

constexpr int kFirstYear = 1900;

// 0 and 7 both give 7, as does any day out of range, so the name index below stays within 0 to 6.
int MondayFirst(int day) {
    return day >= 1 && day < kDaysPerWeek ? day : kDaysPerWeek;
}

}  // namespace

std::tm LocalTime(int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // localtime_r gives null when the year does not fit; the caller then gets all zeros.
    return localtime_r(&time, &local) ? local : std::tm{};
}

int64_t NtfMakeTM(std::tm calendar) {
    // Both ways of counting years work: 2016 becomes 116, and 116 stays.
    if (calendar.tm_year > kFirstYear) calendar.tm_year -= kFirstYear;
    if (calendar.tm_mon > 0) --calendar.tm_mon;
    calendar.tm_isdst = 0;
    // mktime gives -1 on failure, which also ends as 0.
    return std::max<int64_t>(std::mktime(&calendar), 0);
}

int64_t NtfMakeTM(int year, int month, int day, int hour, int minute, int second) {
    return NtfMakeTM(
        std::tm{.tm_sec = second, .tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month, .tm_year = year});
}

std::string TimeToStringA(int64_t seconds) {
    const std::tm time = LocalTime(seconds);
    return Format("%d年%d月%d日 %d:%02d:%02d", time.tm_year + kFirstYear, time.tm_mon + 1, time.tm_mday, time.tm_hour,
                  time.tm_min, time.tm_sec);
}

std::string GavoToWeekString(int day) {
    constexpr std::array kNames = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    return kNames[static_cast<size_t>(MondayFirst(day) - 1)];
}

std::string GavoGetWeekString2(int day) {
    return Format("ImgTxt/imgTxtWeek%02d.png", MondayFirst(day));
}

std::string GavoTimeTransfer(std::string_view time) {
    constexpr size_t kMaxBytes = 63;
    std::string text(time.substr(0, kMaxBytes));
    const size_t colon = text.rfind(':');
    // Only the last colon changes: "1:05:30" gives "1:05m30".
    if (colon != std::string::npos && colon > 0) text[colon] = 'm';
    return text;
}
