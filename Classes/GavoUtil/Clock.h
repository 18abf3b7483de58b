#pragma once

// The device's clock, corrected by what the server says the time is. Any thread may read it.

#include <cstdint>
#include <ctime>

#include "GavoUtil/text/Calendar.h"

/// Seconds since 1970, as the server sees it.
int64_t GetCurTM();

/// GetCurTM() in local calendar form.
std::tm GetZnTM();

/// Seconds since local midnight.
int GetZnTMSec();

/// Learns the offset from the server's time.
void RefSCTmDif(int64_t serverSeconds);
void ClearSCTmDif();
