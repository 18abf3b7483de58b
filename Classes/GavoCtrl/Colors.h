/*
 * Gives names to fixed colours, with red, green and blue from 0 to 255. They are compile-time
 * constants, so they can serve as default arguments, as in FillWithText.
 */
#pragma once

#include "GavoCtrl/Engine.h"

/// The text colours that several screens share.
namespace color {

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kGold{255, 210, 29};
inline constexpr Color kCream{255, 244, 155};
inline constexpr Color kSkyBlue{55, 159, 255};
// SetUsable pairs this with kDisabledOutline, which is the lighter of the two.
inline constexpr Color kDisabled{75, 76, 96};

inline constexpr Color kOutline{3, 1, 124};  ///< Around most white text.
inline constexpr Color kBlueOutline{18, 17, 151};
inline constexpr Color kOrangeOutline{210, 79, 0};
inline constexpr Color kPlumOutline{91, 0, 102};
inline constexpr Color kDisabledOutline{128, 130, 140};

}  // namespace color
