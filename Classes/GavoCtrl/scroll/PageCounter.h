#pragma once

// The strip along a pager's bottom edge, and the "02/05" labels on it.

#include <string_view>

#include "GavoCtrl/Engine.h"

void AddCounterStrip(Node& pager, std::string_view picture);

enum class CounterSide { Left, Right };
Label* AddCounter(Node& pager, CounterSide side);

void SetCounter(Label& counter, int number, int total);
