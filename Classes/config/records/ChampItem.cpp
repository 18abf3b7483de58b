/*
 * Works out when a tournament starts and, from that and the state the server reports, whether it
 * can be joined, is going or has left the list. Dated rows are judged by startTime in CanJoin and
 * IsClosed, so GenTime must have run first.
 */
#include "config/records/ChampItem.h"

#include "GavoUtil/text/Calendar.h"
#include "GavoUtil/text/Format.h"

namespace {

// Widened before multiplying, so a huge delay cannot overflow an int.
int64_t LateSeconds(const CZnChampItm& champ) {
    return int64_t{champ.delay} * kSecondsPerMinute;
}

}  // namespace

void CZnChampItm::GenTime(const std::tm& today) {
    const auto [hours, minutes, seconds] = ZnSplitTMSec(startSecond);
    if (IsDated()) {
        startTime = NtfMakeTM(year, month, day, hours, minutes, seconds);
        return;
    }
    std::tm startToday = today;
    startToday.tm_hour = hours;
    startToday.tm_min = minutes;
    startToday.tm_sec = seconds;
    // On a Wednesday (3), week 5 moves the start two days on and week 0 three days back. The
    // weekday comes from `today`, as mktime may rewrite its argument.
    startTime = std::mktime(&startToday) + (int64_t{week} - today.tm_wday) * kSecondsPerDay;
}

// A start at 72000 with a delay of 10 stays open until just before 72600.
bool CZnChampItm::IsSignOpen(int secondOfDay) const {
    return secondOfDay < startSecond + LateSeconds(*this);
}

std::string CZnChampItm::GetStartTMStr() const {
    const HoursMinutesSeconds time = ZnSplitTMSec(startSecond);
    return Format("%d:%02d", time.hours, time.minutes);
}

bool CZnChampItm::CanJoin(const ChampMoment& moment) const {
    // The server's state is asked first; the clock decides for the states not settled here.
    if (moment.state == ChampState::LateRegistration) return delay > 0;
    if (moment.state == ChampState::Running || moment.state == ChampState::Over) return false;
    if (IsDated()) return startTime - kSecondsPerDay < moment.now && moment.now < startTime + LateSeconds(*this);
    // Registration opens the day before, within the week: Sunday's tournaments do not open on Saturday.
    if (week == int64_t{moment.weekday} + 1) return true;
    return week == moment.weekday && IsSignOpen(SecondOfDay(LocalTime(moment.now)));
}

bool CZnChampItm::IsGoing(const ChampMoment& moment) const {
    return week == moment.weekday && SecondOfDay(LocalTime(moment.now)) >= startSecond &&
           moment.state != ChampState::Over;
}

bool CZnChampItm::IsClosed(const ChampMoment& moment) const {
    switch (moment.state) {
        case ChampState::Running:
        case ChampState::Over: return true;
        case ChampState::Registering:
        case ChampState::LateRegistration:
        case ChampState::AtBreak: return false;
        default: break;
    }
    if (IsDated()) return startTime < moment.now || startTime > moment.now + kSecondsPerDay;
    // The remainder wraps Saturday (6) to Sunday (0), so Sunday's tournaments are listed then,
    // though CanJoin still refuses them.
    return week != moment.weekday && week != (int64_t{moment.weekday} + 1) % kDaysPerWeek;
}
