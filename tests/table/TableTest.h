#pragma once

#include <gmock/gmock.h>

#include "model/table/Table.h"
#include "protocol/wire/TableRequests.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/screen/TableScreen.h"
#include "screens/table/seat/PickTimer.h"
#include "screens/table/seat/Seat.h"
#include "screens/table/seat/SeatHead.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/TableSteps.h"

/// A player in the hall.
class TableTest : public testing::Test, public drive::Driver {
protected:
    using Texts = std::vector<std::string>;

    /// A flush at the bottom, and left to auto-place two pairs in the middle and a high card on top.
    static constexpr std::string_view kFlush = "As Js 8s 4s 2s  Kh Kd 2d  9h 9d 3c  7h 5c 3d  Qd 6d 4h";
    /// Placed in order, its middle row beats its bottom row.
    static constexpr std::string_view kFoul = "2c 4c 7d 8h Td  Ah Ad 3h  Ac 9c 3s  6h Kc 5d  Ks 7c 2h";

    void SetUp() override { drive::EnterHall(*this); }

    /// Sits down with these cards, and with one house player for each further hand.
    void Deal(const std::vector<std::string_view>& hands) {
        Server().options.housePlayers = static_cast<int>(hands.size()) - 1;
        Server().controls.StackDeck(hands);
        drive::JoinTable(*this);
    }

    server::Seat& MySeat() { return *drive::ServerTable(*this).SeatOf(drive::Me(*this)); }

    /// A seat's rows on screen, from the top.
    static Texts ShownRows(CZnSeatId seat = CZnSeatId::Bottom) {
        return {drive::CardsIn(RowId::Top, seat), drive::CardsIn(RowId::Middle, seat),
                drive::CardsIn(RowId::Bottom, seat)};
    }

    /// The own rows as the server has them.
    Texts ServerRows() {
        Texts texts;
        for (const CZnPickCrd& row : MySeat().hand.PlacedRows()) {
            std::vector<CZnCard> cards;
            for (const CZnPickH& slot : row.slots) cards.push_back(slot.GetCard());
            texts.push_back(drive::CardsText(cards));
        }
        return texts;
    }

    std::vector<PlayOpBody> Operations(PlayOp op) {
        std::vector<PlayOpBody> received = Server().controls.Received<PlayOpBody>();
        std::erase_if(received, [op](const PlayOpBody& request) { return request.op != op; });
        return received;
    }

    /// Also waits for the news, which would cut a tap short.
    void SetCoins(int64_t coins) {
        server::SetValue(Server(), drive::Me(*this), CZnVType::Coins, coins);
        Wait(0.1f);
    }

    /// Until the panel has entered, and it and the table under it take touches.
    void AwaitPanel(CZunLyrTable::Child panel) {
        Await([panel] {
            const auto* layer = drive::ActiveTable().child<CZunLayer>(panel);
            return layer && !layer->IsBlocked() && !drive::ActiveTable().IsBlocked();
        });
    }

    static bool MayAutoPlace() { return drive::ShowsPicture("btn_Auto_Pick.png"); }
};
