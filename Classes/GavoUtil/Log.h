#pragma once

// The game's log. Any thread may write to it. Formats are always our own literals.

#include <string>
#include <string_view>
#include <vector>

/// Android's log priorities.
enum class CZnLogLvl { Default = 1, Verbose, Debug, Info, Warn, Error, Fatal, Silent };

std::string_view GetLogNm(CZnLogLvl level);

/// One line under the tag "GAVOGAME", stamped with the server's time.
void ZunPrint(CZnLogLvl level, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// As ZunPrint; the line also goes to the in-game debug console when that is switched on.
void ZunDebugLogA(CZnLogLvl level, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// An unstamped debug line in the engine's log.
void EngineLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// As EngineLog, marked so that it stands out while hunting a bug.
void GL(const char* format, ...) __attribute__((format(printf, 1, 2)));

void NtfCppSetPackageName(const std::string& name);

/// Queues a line for the debug console; the stage takes the whole queue once a frame.
void AddTempDebug(std::string line);
std::vector<std::string> GetTempDebug();

// Not called by the game.

/// The place to dump an account's frames while a connection is being debugged by hand. It records nothing.
__attribute__((format(printf, 4, 5))) inline void WriteAccDebug(int /*kind*/, const void* /*data*/, size_t /*length*/,
                                                                const char* /*format*/, ...) {}
