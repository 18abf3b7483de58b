#pragma once

// Look-ups in maps and lists. Those that answer with a pointer answer null for a miss.

#include <algorithm>
#include <functional>

#include "GavoUtil/FindIn.h"

/// The first item that passes the test.
template <class List, class Test>
auto* FindIf(List& list, const Test& test) {
    const auto found = std::find_if(list.begin(), list.end(), test);
    return found == list.end() ? nullptr : &*found;
}

/// The first item whose field has the value: `FindBy(mails, &CZnMailDB::mailId, id)`.
template <class List, class Field, class Value>
auto* FindBy(List& list, Field field, const Value& value) {
    return FindIf(list, [&](const auto& item) { return std::invoke(field, item) == value; });
}

/// A copy of the map's value under `key`, or the fallback.
template <class Map, class Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, const typename Map::mapped_type& fallback = {}) {
    const auto* value = FindIn(map, key);
    return value ? *value : fallback;
}
