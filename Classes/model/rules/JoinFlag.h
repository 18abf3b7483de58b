#pragma once

#include "model/rules/Flags.h"

/// The state of one player at a table. The server sends the word whole; the client changes only Picked and Dealer.
enum class JoinFlag : uint32_t {
    OutOfHand = 0x2,
    Seated = 0x4,
    InHand = 0x8,
    AutoPlay = 0x20,
    Ready = 0x40,
    Picked = 0x80,  ///< The placement is submitted and not yet revealed.
    Fantasy = 0x100,
    Fouled = 0x200,
    Dealt = 0x400,  ///< Cards were dealt in this street, so the hand count is valid.
    Dealer = 0x800,
    WaitingForPlayers = 0x1000,
    ResultKnown = 0x2000,
    LeaveAfterRound = 0x8000,
    Tournament = 0x10000,
    WaitingForTables = 0x20000,  ///< The other tables of a tournament are still playing.
    CanRebuy = 0x40000,
    Spectator = 0x80000,
    MergingTables = 0x100000,
    AutoBuyIn = 0x200000,
    Resting = 0x400000,
    FaceUp = 0x800000,  ///< The other players see this seat's cards.
    LeaveFreely = 0x2000000,
    AddOnOpen = 0x4000000,
};
using JoinFlags = Flags<JoinFlag>;
