#pragma once

#include "protocol/wire/TableRequests.h"
#include "tools/server/play/Seat.h"

namespace server {

class Table;

/// Decides who plays at a table and with what; the table itself only plays hands.
/// CashGame is the host of levels, VIP tables and rooms; a tournament is the host of its own tables.
class TableHost {
public:
    virtual ~TableHost() = default;

    /// Asked in every step in which two players with chips are waiting for a deal.
    virtual bool MayDeal(Table& table) = 0;
    /// The chips have moved and the result is about to be sent. Asked for each real player who is broke.
    /// The table waits a while for those with an offer to buy or decline.
    virtual RebuyOffer OfferRebuy(Table& table, Seat& seat) = 0;
    /// The result has been on show. This is the place to remove broke players, move players or raise the ante.
    virtual void BetweenHands(Table& table) = 0;

    /// A player asks for chips. Grant them with Table::AddChips.
    virtual void BuyChips(Table& table, Seat& seat, ChipPurchase purchase) = 0;
    /// A spectator asks for a seat.
    virtual void SitDown(Table&, Account&) {}
    /// A seat has been given up, for whatever reason, with the chips that it held.
    virtual void OnStoodUp(Table& table, const Seat& seat) = 0;
};

}  // namespace server
