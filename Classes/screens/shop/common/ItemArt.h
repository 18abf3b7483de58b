#pragma once

#include <cstdint>
#include <string_view>

#include "GavoCtrl/Engine.h"
#include "config/records/ShopRecords.h"

// How items look in the shops, the bag and the gift screen.

/// Stands for coins where they are handed over like an item.
inline constexpr std::string_view kCoinPilePicture = "ImgIcon/imgActivity01.png";
/// The frame of an item in the bag, and of a gift slot.
inline constexpr std::string_view kItemFramePicture = "SmallImg/frame_chip.png";

inline bool IsCardStyle(CZnItmT kind) {
    return kind == CZnItmT::CardFace || kind == CZnItmT::CardBack;
}
/// The kinds that are won in tournaments, whose pictures are large.
inline bool IsPrize(CZnItmT kind) {
    return kind >= CZnItmT::Apple && kind <= CZnItmT::Lucky;
}

/// The item's picture, no larger than `side`; an empty node for an item without one.
Node* ItemPicture(const CZnItmInI& item, float side);
/// The picture as it stands in an item frame: a prize is tilted.
Node* FramedPicture(const CZnItmInI& item);
/// Where the name and the count stand from the badge's centre, the count by its foot's middle.
struct LabelLook {
    Point name;
    Point count;
    float signScale;
};
inline constexpr LabelLook kBagLabel{{0, -9}, {41, 2}, 0.9f};

/// An item's name on its badge, with the count above. It is placed by the badge's centre.
Node* ItemLabel(std::string_view name, int64_t count, bool countInFull = false, const LabelLook& look = kBagLabel);
