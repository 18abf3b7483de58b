#pragma once

// What the server says about payments, the bag, goods and tasks.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/wire/Fields.h"

/// Any other value is a failure too.
enum class PayResult : int32_t { Failed, Paid };

struct PayResultBody {
    static constexpr MessageId kId = MessageId::PayResult;
    int32_t payId = 0;  ///< The row of the pay table.
    Unused<4> unused1{};
    int32_t coinsGained = 0;
    Unused<16> unused2{};
    PayResult result{};
};
static_assert(sizeof(PayResultBody) == 32);

struct BagEntry {
    int32_t bagKey = 0;
    int32_t itemId = 0;
    int32_t count = 0;
};

/// Any other value stores too.
enum class BagChange : int32_t { Store = 0, Remove = 4 };

struct BagBody {
    static constexpr MessageId kId = MessageId::Bag;
    static constexpr size_t kMaxEntries = 50;
    BagChange change = BagChange::Store;
    std::vector<BagEntry> entries;

    static void Fields(auto& self, auto& io) {
        io(CountOf(self.entries), self.change, ItemsOf(self.entries, kMaxEntries));
    }
};

struct CZnUseBagItmArg {
    int32_t itemId = 0;
    Unused<8> unused{};
};
static_assert(sizeof(CZnUseBagItmArg) == 12);
using BagItemUsedBody = RecordBody<MessageId::BagItemUsed, CZnUseBagItmArg>;

/// The client stores goods under their name and interprets nothing of them.
struct GoodsEntry {
    int32_t firstValue = 0;
    int32_t secondValue = 0;
    FixedText<64> name;
    FixedText<128> text;
};
static_assert(sizeof(GoodsEntry) == 200);

struct GoodsBody {
    static constexpr MessageId kId = MessageId::Goods;
    static constexpr size_t kMaxGoods = 100;
    Unused<4> unused{};
    std::vector<GoodsEntry> goods;

    static void Fields(auto& self, auto& io) { io(CountOf(self.goods), self.unused, ItemsOf(self.goods, kMaxGoods)); }
};

/// Where prizes are sent. The client stores the lines and interprets none.
struct PostalAddressBody {
    static constexpr MessageId kId = MessageId::PostalAddress;
    std::array<std::string, 12> lines;

    static void Fields(auto& self, auto& io) {
        for (auto& line : self.lines) io(line);
    }
};

/// Replaces a row of the task table.
struct TaskRow {
    int32_t taskId = 0;
    int32_t iconId = 0;
    int32_t targetCount = 0;
    int32_t requirement = 0;
    int32_t previousTaskId = 0;
    int32_t coins = 0;
    int32_t itemId = 0;
    int32_t shown = 0;  ///< Set when above 0.
    int32_t group = 0;
    int32_t type = 0;
    FixedText<64> name;
    FixedText<96> description;
};
static_assert(sizeof(TaskRow) == 200);
using TaskRowsBody = ListBody<MessageId::TaskRows, TaskRow>;

struct TaskProgress {
    int32_t taskId = 0;
    int32_t progress = 0;
    int32_t taken = 0;  ///< Above 0 once the reward was claimed.
};
using TaskProgressBody = ListBody<MessageId::TaskProgress, TaskProgress>;
