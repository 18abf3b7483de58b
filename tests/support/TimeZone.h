#pragma once

#include <cstdlib>
#include <ctime>

/// Makes local time that of Beijing, whatever the machine's is.
inline void UseBeijingTime() {
    setenv("TZ", "CST-8", 1);
    tzset();
}
