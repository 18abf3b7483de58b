#include "engine/base/Clock.h"
