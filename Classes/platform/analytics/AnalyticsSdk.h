#pragma once

#include <map>
#include <string>
#include <string_view>

/// Our stand-in for an analytics service. Nothing leaves the device: each call adds a line of JSON to
/// "analytics.jsonl" in the writable folder.
namespace analytics_sdk {

using Arguments = std::map<std::string, std::string>;

/// Made on first use and kept in the writable folder. Empty when it cannot be kept.
std::string DeviceId();

void Start(const std::string& channel);
void Stop();

void SetAccount(const std::string& id);
void SetAccountValue(const std::string& id, const std::string& field, const std::string& value);

/// `arguments` may be null.
void Event(std::string_view name, const Arguments* arguments);

void ChargeRequest(const std::string& order, const std::string& product, double amount, const std::string& currency,
                   int coins, const std::string& paymentType);
void ChargeSuccess(const std::string& order);

}  // namespace analytics_sdk
