#include "platform/analytics/AnalyticsSdk.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "GavoUtil/text/Format.h"
#include "engine/base/Clock.h"
#include "engine/base/SafeFile.h"
#include "engine/services/Files.h"

namespace analytics_sdk {
namespace {

using Json = nlohmann::ordered_json;

constexpr uintmax_t kMaxFileBytes = 1 << 20;

std::filesystem::path RecordFile() {
    return engine::files::writableFolder() / "analytics.jsonl";
}

void Record(Json line) {
    if (engine::files::writableFolder().empty()) return;
    line["time"] = engine::clock::wallSeconds();
    std::ofstream(RecordFile(), std::ios::app)
        << line.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) << '\n';
}

/// Keeps the records from growing without end: one older file is kept beside the current one.
void RotateRecords() {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(RecordFile(), error);
    if (!error && size > kMaxFileBytes) std::filesystem::rename(RecordFile(), RecordFile() += ".old", error);
}

}  // namespace

std::string DeviceId() {
    const auto file = engine::files::writableFolder() / "device.id";
    if (const auto kept = engine::readWholeFile(file); kept && !kept->empty()) return *kept;

    std::error_code ignored;
    if (std::filesystem::exists(file, ignored) && !engine::setAside(file)) return {};
    std::random_device random;
    const std::string id = Format("%08x%08x%08x%08x", random(), random(), random(), random());
    return engine::writeFileSafely(file, id) ? id : "";
}

void Start(const std::string& channel) {
    RotateRecords();
    Record({{"call", "start"}, {"channel", channel}});
}

void Stop() {
    Record({{"call", "stop"}});
}

void SetAccount(const std::string& id) {
    Record({{"call", "account"}, {"id", id}});
}

void SetAccountValue(const std::string& id, const std::string& field, const std::string& value) {
    Record({{"call", "account"}, {"id", id}, {field, value}});
}

void Event(std::string_view name, const Arguments* arguments) {
    Json line = {{"call", "event"}, {"name", name}};
    if (arguments) line["arguments"] = *arguments;
    Record(std::move(line));
}

void ChargeRequest(const std::string& order, const std::string& product, double amount, const std::string& currency,
                   int coins, const std::string& paymentType) {
    Record({{"call", "chargeRequest"},
            {"order", order},
            {"product", product},
            {"amount", amount},
            {"currency", currency},
            {"coins", coins},
            {"paymentType", paymentType}});
}

void ChargeSuccess(const std::string& order) {
    Record({{"call", "chargeSuccess"}, {"order", order}});
}

}  // namespace analytics_sdk
