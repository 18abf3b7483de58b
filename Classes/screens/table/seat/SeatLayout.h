#pragma once

#include <array>

#include "GavoCtrl/Engine.h"
#include "model/rules/Scoring.h"
#include "model/rules/SeatId.h"

/// Where the things of a seat stand, in the seat's own space.
struct SeatLayout {
    Point corner;  ///< On the table screen.
    Size size;

    int firstSlotId;
    Size card;
    float gap;
    Size topRow;
    Size fullRow;
    std::array<Point, kRowCount> rows;
    Point hand;
    Point dealSource;

    Point head;
    Rect headButton;
    Point dealerSource;
    Point dealerLanding;
    Point dealerMark;
    Point autoPlayMark;
    Point inviteButton;
    Point waitingTip;

    Point fantasyMark;
    Point foulWord;
    Point foulPicture;
    Point discards;
    Point roundScore;
    Point chipPoint;   ///< On the table screen: where chips leave and land.
    Point labelPoint;  ///< On the table screen: where the chips won are written.
};

/// For the left, the right or the bottom seat.
const SeatLayout& LayoutOf(CZnSeatId seat);
