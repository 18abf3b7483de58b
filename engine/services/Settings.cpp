/*
 * Keeps a flat JSON object in memory; the getters and setters share one store, which is read from
 * disk at first use. Where saving is allowed, a setter rewrites the whole file if its text would
 * change. The store belongs to one folder: when the writable folder changes, or after close(), the
 * next call loads afresh.
 */
#include "engine/services/Settings.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/SafeFile.h"
#include "engine/services/Files.h"

namespace engine::settings {
namespace {

using nlohmann::json;

struct Store {
    std::filesystem::path folder;
    json values = json::object();
    /// False where saving would destroy a damaged file, or before the host has named a folder.
    bool saves = true;

    std::filesystem::path file() const { return folder / "settings.json"; }
};

std::optional<Store> openStore;

Store load(const std::filesystem::path& folder) {
    Store store{.folder = folder, .saves = !folder.empty()};
    std::error_code ignored;
    if (!store.saves || !std::filesystem::exists(store.file(), ignored)) return store;

    json values = json::parse(readWholeFile(store.file()).value_or(""), nullptr, /*allow_exceptions=*/false);
    // The object must be flat: a nested array or object counts as damage, just like text that does
    // not parse.
    if (values.is_object() && std::all_of(values.begin(), values.end(), std::mem_fn(&json::is_primitive))) {
        store.values = std::move(values);
    } else {
        log::warn(store.file().string() + " is damaged; starting with the default settings");
        store.saves = setAside(store.file());
    }
    return store;
}

Store& store() {
    // Values set before a folder was named live in memory only, and are dropped here once there is
    // one.
    if (!openStore || openStore->folder != files::writableFolder()) openStore = load(files::writableFolder());
    return *openStore;
}

template <class Value>
std::optional<Value> get(std::string_view key, bool (json::*hasType)() const noexcept) {
    const json& values = store().values;
    const auto found = values.find(key);
    // The type check must come first, as the conversion throws on a wrong type. A stored 3 answers
    // both getInt() and getDouble(), a stored 3.0 only the latter.
    if (found == values.end() || !((*found).*hasType)()) return std::nullopt;
    return found->get<Value>();
}

void set(std::string_view key, json value) {
    Store& current = store();
    current.values[key] = std::move(value);
    if (!current.saves) return;
    // Without the replace handler, dump() throws on a string that is not valid UTF-8.
    const std::string text = current.values.dump(2, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace) + '\n';
    if (text == readWholeFile(current.file())) return;
    // After a failed write the value stays in memory, and the next set() tries the whole object
    // again.
    if (!writeFileSafely(current.file(), text)) log::warn("cannot save " + current.file().string());
}

}  // namespace

std::optional<int> getInt(std::string_view key) {
    return get<int>(key, &json::is_number_integer);
}

std::optional<bool> getBool(std::string_view key) {
    return get<bool>(key, &json::is_boolean);
}

std::optional<double> getDouble(std::string_view key) {
    return get<double>(key, &json::is_number);
}

std::optional<std::string> getString(std::string_view key) {
    return get<std::string>(key, &json::is_string);
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

void setBool(std::string_view key, bool value) {
    set(key, value);
}

void setDouble(std::string_view key, double value) {
    set(key, value);
}

void setString(std::string_view key, std::string_view value) {
    set(key, value);
}

void close() {
    openStore.reset();
}

}  // namespace engine::settings
