#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "protocol/wire/ShopRequests.h"

/// What goes into a gift: up to three things, each a bag item or coins.
class GiftSlots {
public:
    static constexpr size_t kCount = SendGiftBody::kMaxItems;
    /// Any id above 0 is a bag key.
    static constexpr int kCoins = -1;

    int GetItemCount(int id) const {
        const std::optional<size_t> index = Find(id);
        return index ? slots_[*index].count : 0;
    }
    /// The slot that holds the id, or else the first free one.
    std::optional<size_t> GetEmpty(int id) const { return Find(id) ? Find(id) : Find(kFree); }
    void AddItem(size_t index, int id, int count) { slots_.at(index) = {id, count}; }
    size_t FilledCount() const { return kCount - static_cast<size_t>(std::ranges::count(slots_, kFree, &Slot::id)); }

    SendGiftBody ToGift(int friendId) const {
        SendGiftBody gift{.friendId = friendId, .coins = GetItemCount(kCoins)};
        for (const auto& [id, count] : slots_) {
            if (id > 0 && count > 0) gift.items.push_back({id, count});
        }
        return gift;
    }

private:
    static constexpr int kFree = 0;
    struct Slot {
        int id;
        int count;
    };

    std::optional<size_t> Find(int id) const {
        const auto found = std::ranges::find(slots_, id, &Slot::id);
        if (found == slots_.end()) return std::nullopt;
        return static_cast<size_t>(found - slots_.begin());
    }

    std::array<Slot, kCount> slots_{};
};
