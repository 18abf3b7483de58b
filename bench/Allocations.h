#pragma once

#include <cstddef>

/// How often operator new has run in this program.
size_t AllocationCount();
