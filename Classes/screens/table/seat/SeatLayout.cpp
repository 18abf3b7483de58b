#include "screens/table/seat/SeatLayout.h"

namespace {

constexpr SeatLayout kLeft{
    .corner = {0, 295},
    .size = {370, 300},
    .firstSlotId = 2000,
    .card = {55, 72},
    .gap = 2,
    .topRow = {167, 72},
    .fullRow = {282, 72},
    .rows = {{{68, 268}, {10, 193}, {10, 118}}},
    .hand = {300, 118},
    .dealSource = {540, 242},
    .head = {52, 61},
    .headButton = {8, 16, 86, 86},
    .dealerSource = {560, 95},
    .dealerLanding = {265, 287},
    .dealerMark = {265, 287},
    .autoPlayMark = {265, 323},
    .inviteButton = {70, 198},
    .waitingTip = {10, 190},
    .fantasyMark = {1, 105},
    .foulWord = {150, 233},
    .foulPicture = {150, 240},
    .discards = {58, -42},
    .roundScore = {295, 85},
    .chipPoint = {60, 365},
    // The amount won stands under the round's score, right of the plate: over the bottom row it would hide the cards
    // just scored while our row scores beside them are still shown.
    .labelPoint = {345, 298},
};

constexpr SeatLayout kRight{
    .corner = {676, 295},
    .size = {480, 320},
    .firstSlotId = 2000,
    .card = {55, 72},
    .gap = 2,
    .topRow = {167, 72},
    .fullRow = {282, 72},
    .rows = {{{228, 268}, {170, 193}, {170, 118}}},
    .hand = {97, 118},
    .dealSource = {-120, 242},
    .head = {408, 61},
    .headButton = {365, 18, 86, 86},
    .dealerSource = {-200, 95},
    .dealerLanding = {195, 287},
    .dealerMark = {195, 287},
    .autoPlayMark = {195, 323},
    .inviteButton = {230, 198},
    .waitingTip = {170, 190},
    .fantasyMark = {163, 105},
    .foulWord = {315, 233},
    .foulPicture = {326, 236},
    .discards = {215, -42},
    .roundScore = {110, 85},
    .chipPoint = {1080, 365},
    // As on the left seat, mirrored: under the round's score, left of the plate, clear of the cards.
    .labelPoint = {791, 298},
};

constexpr SeatLayout kBottom{
    .corner = {257, 40},
    .size = {917, 300},
    .firstSlotId = 10000,
    .card = {67, 93},
    .gap = 6,
    .topRow = {203, 92},
    .fullRow = {343, 92},
    .rows = {{{208, 214}, {135, 117}, {135, 20}}},
    .hand = {208, 311},
    .dealSource = {280, 580},
    .head = {55, 140},
    .headButton = {5, 88, 100, 100},
    .dealerSource = {300, 380},
    .dealerLanding = {70, 208},
    .dealerMark = {85, 208},
    .autoPlayMark = {37, 208},
    .inviteButton = {230, 125},
    .waitingTip = {168, 114},
    .fantasyMark = {121, 7},
    .foulWord = {312, 157},
    .foulPicture = {316, 160},
    .discards = {0, 0},
    .roundScore = {505, 20},
    .chipPoint = {320, 210},
    // Left of the avatar: written just above it, the amount would cover the top of our round portrait.
    .labelPoint = {180, 178},
};

}  // namespace

const SeatLayout& LayoutOf(CZnSeatId seat) {
    if (seat == CZnSeatId::Left) return kLeft;
    return seat == CZnSeatId::Right ? kRight : kBottom;
}
