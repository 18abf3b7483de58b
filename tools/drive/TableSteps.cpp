#include "tools/drive/TableSteps.h"

#include "model/table/Join.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/screen/TableScreen.h"
#include "screens/table/seat/Seat.h"
#include "tools/server/Server.h"

namespace drive {
namespace {

constexpr int kStreetsPerHand = 5;
/// Long enough for a round's result, the countdown and two other players' turns.
constexpr float kTurnPatience = 40;

constexpr std::array kPlacedRows{RowId::Top, RowId::Middle, RowId::Bottom};

const CZunCardNd& SlotOf(const CZnCard& card) {
    for (const RowId row : {RowId::Top, RowId::Middle, RowId::Bottom, kHandRow}) {
        for (const CZunCardNd* slot : SeatAt().GetPokerNd(row).GetCrdNds()) {
            if (slot->Card() == card) return *slot;
        }
    }
    throw Failure("the own seat does not show that card");
}

void DragCard(Driver& game, const CZnCard& card, RowId row) {
    const CZunNdPoker& target = SeatAt().GetPokerNd(row);
    if (SlotOf(card).parent() == &target) return;
    game.Drag(SlotOf(card).worldBounds().center(),
              PointOfSlot(row, std::min(target.GetRealCrdCount(), target.SlotCount() - 1)));
}

bool OwnJoinHas(JoinFlag flag) {
    const CZunJoin* mine = ActiveTable().GetJoinSelf();
    return mine && mine->Has(flag);
}

}  // namespace

CZunTableMng& TableManager() {
    CZunTableMng* manager = FindTableManager();
    if (!manager) throw Failure("no table is open");
    return *manager;
}

CZunLyrTable& ActiveTable() {
    CZunLyrTable* table = TableManager().GetActiveTable();
    if (!table) throw Failure("no table shows");
    return *table;
}

CZunLyrSeat& SeatAt(CZnSeatId seat) {
    return *ActiveTable().GetSeatLyr(seat);
}

server::Table& ServerTable(Driver& game) {
    server::Table* table = game.Server().tables.Find(ActiveTable().TableId());
    if (!table) game.Fail("the server has no such table");
    return *table;
}

std::string CardsIn(RowId row, CZnSeatId seat) {
    std::string cards;
    for (const CZunCardNd* slot : SeatAt(seat).GetPokerNd(row).GetCrdNds()) {
        if (slot->IsEmpty()) continue;
        if (!cards.empty()) cards += ' ';
        cards += std::string_view("??23456789TJQKA").at(slot->Card().rank);
        cards += std::string_view("?shcd").at(static_cast<size_t>(slot->Card().suit));
    }
    return cards;
}

void AwaitTable(Driver& game) {
    game.Await([&] {
        const CZunTableMng* manager = FindTableManager();
        if (!manager || !manager->isVisible() || manager->IsBlocked() || !manager->GetActiveTable()) return false;
        return game.Stack().front() == StageTag::Tables && !manager->GetActiveTable()->IsBlocked();
    });
    game.Wait(0.2f);  // for the screen that gave way
}

void JoinTable(Driver& game) {
    game.TapPicture("txtQuick");
    AwaitTable(game);
}

void AddTable(Driver& game) {
    const int before = TableManager().GetTableNum();
    game.TapPicture("btnTableAdd01");
    game.TapPicture("imgLabelBZ");
    game.Await(StageTag::StandardTables);
    game.Wait(0.5f);
    game.Tap(engine::kDesignSize.center());
    game.Await([&] { return TableManager().GetTableNum() > before; });
    AwaitTable(game);
}

void TapTableMenu(Driver& game, std::string_view picture) {
    game.TapPicture("btn_Table_left");
    game.Await(StageTag::TableMenu);
    game.TapPicture(picture);
}

void AwaitOwnTurn(Driver& game) {
    game.Await(
        [] {
            const int movable = SeatAt().GetCurPickNum() + SeatAt().GetPokerNd(kHandRow).GetPickCount();
            return OwnJoinHas(JoinFlag::Dealt) && movable > 0 && SeatAt().IsAllTurned();
        },
        kTurnPatience);
    game.Wait(0.25f);  // the last card swings into place
}

engine::Point PointOfCard(std::string_view card) {
    return SlotOf(server::ParseCards(card).at(0)).worldBounds().center();
}

engine::Point PointOfSlot(RowId row, int index) {
    return SeatAt().GetPokerNd(row).GetCardNd(index)->worldBounds().center();
}

void DragCard(Driver& game, std::string_view card, RowId row) {
    DragCard(game, server::ParseCards(card).at(0), row);
}

void SubmitCards(Driver& game) {
    game.Tap("确 定");
    game.Await([] { return !Shows("确 定"); });
}

void PlayStreet(Driver& game, const Arrangement& rows) {
    AwaitOwnTurn(game);
    for (const RowId row : kPlacedRows) {
        for (const CZnCard& card : server::ParseCards(rows[RowIndex(row)])) DragCard(game, card, row);
    }
    SubmitCards(game);
}

void PlayStreet(Driver& game) {
    AwaitOwnTurn(game);
    if (!Shows("确 定")) game.Tap("自动摆牌");
    SubmitCards(game);
}

void AwaitRoundOver(Driver& game) {
    game.Await([] { return ActiveTable().HasSettlement(); }, kTurnPatience);
}

void PlayHand(Driver& game) {
    for (int street = 0; street < kStreetsPerHand; ++street) PlayStreet(game);
    AwaitRoundOver(game);
}

}  // namespace drive
