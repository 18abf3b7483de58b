#pragma once

#include "stage/Stage.h"

/// What a list does when it has closed: the hall, if that is on top now, brings its panels back.
inline void WakeScreenBelow() {
    if (CZunLayer* top = g_stage->GetTop()) top->NtfExecute();
}
