/*
 * Formats log messages and passes them to the engine's log along two routes. Game messages are
 * stamped with the server-corrected time and cut to a byte limit, and engine messages are cut to a
 * larger limit without a stamp. Stamped lines can also enter a queue guarded by a lock, from which
 * a reader takes them in batches.
 */
#include "GavoUtil/Log.h"

#include <array>
#include <utility>

#include "GavoUtil/BuildSwitches.h"
#include "GavoUtil/Clock.h"
#include "GavoUtil/Lock.h"
#include "GavoUtil/text/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace {

constexpr size_t kMaxMessageBytes = 1023;
constexpr size_t kMaxEngineLineBytes = 10'240;

CZunLock g_consoleLock;
std::vector<std::string> g_consoleLines;

// Returns the line exactly as logged, so that ZunDebugLogA can queue the same text. The byte limit
// applies to the message alone, and the stamp comes on top of it.
std::string WriteStamped(CZnLogLvl level, const std::string& message) {
    const std::tm now = GetZnTM();
    std::string line =
        Format("%02d-%02d %02d:%02d:%02d: ", now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    line += engine::utf8::cutToBytes(message, kMaxMessageBytes);
    // The cast relies on both enums numbering their levels alike.
    engine::log::write(static_cast<engine::log::Level>(level), "GAVOGAME", line);
    return line;
}

void WriteToEngine(std::string_view line) {
    engine::log::write(engine::log::Level::Debug, "engine", engine::utf8::cutToBytes(line, kMaxEngineLineBytes));
}

}  // namespace

std::string_view GetLogNm(CZnLogLvl level) {
    constexpr std::array kNames = {"", "DEFAULT", "VERBOSE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL", "SILENT"};
    // The names are indexed by the level's number, so their order must follow the enum, whose
    // first value is 1. A negative level becomes a huge index and gives the empty name.
    const auto index = static_cast<size_t>(level);
    return index < kNames.size() ? kNames[index] : "";
}

void ZunPrint(CZnLogLvl level, const char* format, ...) {
    va_list values;
    va_start(values, format);
    WriteStamped(level, FormatList(format, values));
    va_end(values);
}

void ZunDebugLogA(CZnLogLvl level, const char* format, ...) {
    va_list values;
    va_start(values, format);
    std::string line = WriteStamped(level, FormatList(format, values));
    va_end(values);
    if (IsOnLogLayer()) AddTempDebug(std::move(line));
}

void EngineLog(const char* format, ...) {
    va_list values;
    va_start(values, format);
    WriteToEngine(FormatList(format, values));
    va_end(values);
}

void GL(const char* format, ...) {
    va_list values;
    va_start(values, format);
    WriteToEngine("!!!!!" + FormatList(format, values));
    va_end(values);
}

void NtfCppSetPackageName(const std::string& name) {
    ZunPrint(CZnLogLvl::Verbose, "---> JNI Call: pkgName = %s\n", name.c_str());
}

void AddTempDebug(std::string line) {
    const CZunAutoLock lock(g_consoleLock);
    g_consoleLines.push_back(std::move(line));
}

std::vector<std::string> GetTempDebug() {
    const CZunAutoLock lock(g_consoleLock);
    // Taking the lines and emptying the queue happen under one lock, so no line is lost or handed
    // out twice.
    return std::exchange(g_consoleLines, {});
}
