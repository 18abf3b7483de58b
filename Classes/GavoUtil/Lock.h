#pragma once

#include <mutex>

using CZunLock = std::mutex;
using CZunAutoLock = std::lock_guard<CZunLock>;
