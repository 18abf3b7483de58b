#pragma once

/// The value that a map holds under a key, or null.
template <class Map>
auto* FindIn(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}
