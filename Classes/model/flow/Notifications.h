#pragma once

// The server's notifications wait in a queue until the frame's messages are through. The notification table then
// says which handler each one goes to and which text it has.

#include <cstdint>
#include <functional>
#include <string>

#include "config/records/TextRecords.h"

struct CNtfArg;
struct CNtfArgEx;

struct CNtfArgLcl {
    int64_t value = 0;
    int32_t id = 0;
    int32_t subId = 0;
    std::string text;

    /// The value of a notification that carries an id or a small number.
    int32_t Low() const { return static_cast<int32_t>(value); }
};

using CNtfInI = NoticeRow;

/// Whether the row's text is shown as a tip after the handler.
enum class ThenTip { No, Yes };
using NotificationHandler = std::function<ThenTip(const CNtfInI& row, const CNtfArgLcl& notice)>;

// Any thread may queue.
void NtfAddArg(const CNtfArg& arg);
void NtfAddArg(const CNtfArgEx& arg);

/// Applies the queue in the order of arrival. The stage calls it once a frame. In model/handlers/NotificationQueue.cpp.
void DoApplyNtf();

/// Gives a handler the name by which the table's "callback" column asks for it.
void NtfRegNetMsgEvn(std::string name, NotificationHandler handler);

/// Registers the game's handlers, which are in model/handlers/NotificationHandlers.cpp.
void RegAllNetMsgEvn();
