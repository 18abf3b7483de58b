#pragma once

#include <string_view>

// Floating tips: one line with colour markup, over every screen.

inline constexpr float kTipSeconds = 3;

void NtfShowTipsW(std::string_view text, float seconds = kTipSeconds);
/// Lasts kTipSeconds whatever is asked.
void NtfShowTipsA(std::string_view text, float seconds = kTipSeconds);
/// NtfShowTipsA with a format, which is always one of our own literals.
void NtfShowTipA(float seconds, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// How input errors and refusals are shown.
void ShowRedTip(std::string_view text);
