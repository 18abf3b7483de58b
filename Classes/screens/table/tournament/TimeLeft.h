#pragma once

#include <string>

#include "GavoUtil/text/Calendar.h"
#include "GavoUtil/text/Format.h"

/// The time to a tournament's next event, such as "01分30秒".
inline std::string DetailTM2Str(int seconds) {
    if (seconds <= 0) return "0秒";
    const HoursMinutesSeconds time = ZnSplitTMSec(seconds);
    return time.hours > 0 ? Format("%d时%02d分", time.hours, time.minutes)
                          : Format("%02d分%02d秒", time.minutes, time.seconds);
}
