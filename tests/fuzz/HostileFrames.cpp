/*
 * Builds one server message of a chosen kind, fills its fields with extreme or plausible values
 * and encodes it as a valid frame. The body's own field list drives the filling, so numbers,
 * texts, lists and nested records are each reached by their type. All choices come from the seeded
 * generator, so the same seed, game state and sequence of calls give the same frames.
 */
#include "tests/fuzz/HostileFrames.h"

#include <climits>
#include <cstring>

#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/ReceivedMessages.h"
#include "protocol/wire/Codec.h"

const size_t HostileFrames::kKinds = ServerBodies::kCount;

/// Walks a body's field list as the codec does.
struct HostileFrames::Filler {
    // The comma fold visits the fields from left to right, which the table and player ids at the
    // start of a body depend on.
    void operator()(auto&&... fields) { (Put(fields), ...); }

    void Put(std::string& text) { text = frames.Text(); }
    // Counts are left alone; a list's length is decided where the list itself is filled.
    template <class List>
    void Put(ListCount<List>) {}
    template <class List>
    void Put(ListItems<List> items) {
        Put(items.list);
    }
    template <class Item>
    void Put(std::vector<Item>& list) {
        constexpr size_t kLengths[] = {0, 1, 1, 2, 3, 5, 17, 120};
        list.resize(kLengths[frames.Below(std::size(kLengths))]);
        for (Item& item : list) Put(item);
    }
    // Records with a field list are walked field by field. Other values are overwritten as raw
    // bytes, which is valid only for trivially copyable types.
    template <class T>
    void Put(T& value) {
        if constexpr (HasFieldList<T, Filler>) {
            T::Fields(value, *this);
        } else {
            frames.Fill({reinterpret_cast<char*>(&value), sizeof value});
        }
    }

    HostileFrames& frames;
};

std::string HostileFrames::Make(size_t kind) {
    std::string frame;
    // Each frame counts its numbers from the start, so that its first two can again be a table and
    // a player.
    words_ = 0;
    ServerBodies::ForEach([&, index = size_t{0}](auto body) mutable {
        // The counter lives in the lambda and picks the body by position. A kind beyond the last
        // leaves the frame empty.
        if (index++ != kind) return;
        Filler{*this}(body);
        frame = EncodeFrame(body);
    });
    return frame;
}

int32_t HostileFrames::Word() {
    const int32_t table = g_pDTMng && !g_pDTMng->runningTables.empty() ? g_pDTMng->runningTables.begin()->first : 1;
    // Most bodies begin with a table and a player.
    const size_t place = words_++;
    if (place == 0 && Below(2) == 0) return table;
    if (place == 1 && Below(2) == 0) return GetMasterID();

    constexpr int32_t kTwoCards = 0x0E040E01;
    const int32_t words[] = {0, 0, -1, INT_MAX, INT_MIN, 65536, table, GetMasterID(), kTwoCards};
    // A quarter of the draws gives 0 to 19. Another quarter gives 100 to 149 or any 32-bit value,
    // and the remaining half comes from the list above.
    switch (Below(4)) {
        case 0: return static_cast<int32_t>(Below(20));
        case 1: return static_cast<int32_t>(Below(2) == 0 ? 100 + Below(50) : random_());
        default: return words[Below(std::size(words))];
    }
}

std::string HostileFrames::Text() {
    constexpr std::string_view kPieces[] = {"%s%n%d", "{0x", "}",  "<font color='#", "#7#", "扑克", "\xE7\x89",
                                            "@",      "\n",  "../"};
    std::string text;
    // One text in three has 150 pieces, the others 0 to 4.
    for (size_t count = Below(3) == 0 ? 150 : Below(5); count > 0; --count) text += kPieces[Below(std::size(kPieces))];
    return text;
}

void HostileFrames::Fill(std::span<char> bytes) {
    // A record's texts come after its numbers.
    const size_t textStart = Below(3) == 0 ? Below(bytes.size() + 1) / 4 * 4 : bytes.size();
    for (size_t at = 0; at < textStart; at += sizeof(int32_t)) {
        const int32_t word = Word();
        // The last number may be cut short: with 10 bytes, the one at 8 contributes two.
        std::memcpy(&bytes[at], &word, std::min(sizeof word, textStart - at));
    }
    std::string text = Text();
    // Cuts or pads the text to exactly the space left. No zero byte is added, so a field can end
    // without a terminator.
    text.resize(bytes.size() - textStart, 'W');
    text.copy(bytes.data() + textStart, text.size());
}
