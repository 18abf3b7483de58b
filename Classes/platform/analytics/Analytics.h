#pragma once

#include <cstdarg>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Records what the player does. Main thread only.
///
/// An argument keeps its last value for good, so every event carries all the arguments set before it.
class CZunGmAnaly {
public:
    /// Starts afresh, without an account or arguments.
    void InitGmAnaly();
    void OnStart(const std::string& appId, const std::string& channel);
    void OnKill();

    /// An event without an argument of its own.
    void NtfOnEvent(std::string_view event) { NtfSendEvn(event); }
    /// An event with one argument: NtfOnEvent("加入牌桌", "TableID", "%d", id).
    void NtfOnEvent(std::string_view event, std::string_view key, const char* format, ...)
        __attribute__((format(printf, 4, 5)));

    // For an event with several arguments: add each, then send.
    void NtfAddEvnArg(std::string_view key, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void NtfSendEvn(std::string_view event);

    void SetAccount(const std::string& id);

    // These do nothing until there is an account.
    void SetGameServer(const std::string& name) { SetAccountValue("gameServer", name); }
    void SetNickName(const std::string& nickname);
    void SetLevel(int level) { SetAccountValue("level", std::to_string(level)); }
    void SetGender(int gender) { SetAccountValue("gender", std::to_string(gender)); }
    void SetAccountType(int type) { SetAccountValue("type", std::to_string(type)); }
    void SetAge(int age) { SetAccountValue("age", std::to_string(age)); }

    void NtfPay(const std::string& order, const std::string& product, int priceInFen, int coins);
    void NtfPaySuc(const std::string& order);

private:
    void Store(std::string_view key, const char* format, va_list values) __attribute__((format(printf, 3, 0)));
    void SetAccountValue(const std::string& field, const std::string& value);

    std::optional<std::string> account_;
    std::map<std::string, std::string> arguments_;
};

/// Never null: it lives as long as the process.
extern CZunGmAnaly* const g_GmAnaly;
