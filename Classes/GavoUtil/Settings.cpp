/*
 * Passes typed reads and writes to the engine's settings store, with a fallback for values that
 * are absent. The password digest is the exception: it is sealed on the way in and opened on the
 * way out, so it must be accessed through the string functions here.
 */
#include "GavoUtil/Settings.h"

#include "GavoUtil/KeyStore.h"
#include "engine/services/Settings.h"

namespace store = engine::settings;

int GetZunInt(std::string_view key, int fallback) {
    return store::getInt(key).value_or(fallback);
}

bool GetZunBool(std::string_view key, bool fallback) {
    return store::getBool(key).value_or(fallback);
}

float GetZunFloat(std::string_view key, float fallback) {
    // Floats are stored as doubles, which hold any float exactly, so narrowing changes nothing
    // that began as a float.
    return static_cast<float>(GetZunDouble(key, fallback));
}

double GetZunDouble(std::string_view key, double fallback) {
    return store::getDouble(key).value_or(fallback);
}

std::string GetZunString(std::string_view key, std::string_view fallback) {
    auto value = store::getString(key);
    // A digest that cannot be opened becomes an absent value, and the caller gets the fallback.
    if (value && key == setting::kPasswordDigest) value = OpenSecret(*value);
    return value.value_or(std::string(fallback));
}

void SetZunInt(std::string_view key, int value) {
    store::setInt(key, value);
}

void SetZunBool(std::string_view key, bool value) {
    store::setBool(key, value);
}

void SetZunFloat(std::string_view key, float value) {
    store::setDouble(key, value);
}

void SetZunDouble(std::string_view key, double value) {
    store::setDouble(key, value);
}

void SetZunString(std::string_view key, std::string_view value) {
    if (key == setting::kPasswordDigest) {
        // Without a key the digest is forgotten, and the player is asked for the password next time.
        store::setString(key, SealSecret(value).value_or(""));
    } else {
        store::setString(key, value);
    }
}
