/*
 * Every tip ends in NtfShowTipsW, which drops it while there is no stage.
 */
#include "stage/prompts/Tips.h"

#include <cstdarg>

#include "GavoUtil/text/Format.h"
#include "GavoUtil/text/GameText.h"
#include "engine/base/Utf8.h"
#include "stage/Stage.h"

void NtfShowTipsW(std::string_view text, float seconds) {
    if (g_stage) g_stage->ShowTipsW(text, seconds);
}

void NtfShowTipsA(std::string_view text, float /*seconds*/) {
    NtfShowTipsW(StringToUTF8(text), kTipSeconds);
}

void NtfShowTipA(float seconds, const char* format, ...) {
    constexpr size_t kMaxBytes = 1024;
    va_list values;
    va_start(values, format);
    const std::string text = FormatList(format, values);
    va_end(values);
    // The cut comes before NtfShowTipsA converts the text, so the 1024 bytes bound the formatted
    // text and not the converted one.
    NtfShowTipsA(engine::utf8::cutToBytes(text, kMaxBytes), seconds);
}

void ShowRedTip(std::string_view text) {
    NtfShowTipsA("{0xFF0000" + std::string(text) + "}");
}
