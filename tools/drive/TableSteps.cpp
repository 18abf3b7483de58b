/*
 * Drives a table from both ends: some steps touch the screen and wait for what it then shows,
 * others change the server's state directly and let the client follow. The lookups build on one
 * another, from manager to active table to seat, and throw when no table is there. ServerTable
 * joins the two sides by the shown table's id, so the server steps that use it act on whichever
 * table is active. Drag positions are read from live nodes, so a street has to begin with
 * AwaitOwnTurn.
 */
#include "tools/drive/TableSteps.h"

#include <algorithm>

#include "config/Lookups.h"
#include "model/table/Join.h"
#include "protocol/wire/TournamentMessages.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/screen/TableScreen.h"
#include "screens/table/seat/Seat.h"
#include "tools/drive/Journeys.h"
#include "tools/server/Server.h"
#include "tools/server/World.h"
#include "tools/server/play/CashGame.h"

namespace drive {
namespace {

// One street of five cards and four of three, of which two are placed: 5 + 4 * 2 = 13 cards, as
// many as rows of 3, 5 and 5 hold.
constexpr int kStreetsPerHand = 5;
/// Long enough for a round's result, the countdown and two other players' turns.
constexpr float kTurnPatience = 40;

// Leaves out the hand row, for which an Arrangement has no entry.
constexpr std::array kPlacedRows{RowId::Top, RowId::Middle, RowId::Bottom};

// Both the stack that a player sits down with and the amount that one purchase adds.
constexpr int32_t kTournamentChips = 3000;

/// Sells chips for nothing, and deals only when it is told to.
struct StagedHost final : server::TableHost {
    // Starts as false, so that a newly opened table stays without a hand until LetTournamentDeal
    // is called. The switch belongs to the host, not to a table.
    bool deals = false;

    bool MayDeal(server::Table&) override { return deals; }
    server::RebuyOffer OfferRebuy(server::Table&, server::Seat&) override { return {.cost = 1, .count = 1}; }
    void BetweenHands(server::Table&) override {}
    void OnStoodUp(server::Table&, const server::Seat&) override {}
    // Ignores what kind of purchase it is: each adds the same amount.
    void BuyChips(server::Table& table, server::Seat& seat, ChipPurchase) override {
        table.AddChips(seat, kTournamentChips);
    }
};

// Searches the own three rows and then the hand, so a card is found whether or not it has been
// placed. The reference is to a live node: use it before the cards move on.
const CZunCardNd& SlotOf(const CZnCard& card) {
    for (const RowId row : {RowId::Top, RowId::Middle, RowId::Bottom, kHandRow}) {
        for (const CZunCardNd* slot : SeatAt().GetPokerNd(row).GetCrdNds()) {
            if (slot->Card() == card) return *slot;
        }
    }
    throw Failure("the own seat does not show that card");
}

// Does nothing for a card that already lies in the row, so an arrangement may also name cards that
// were dealt straight into it.
void DragCard(Driver& game, const CZnCard& card, RowId row) {
    const CZunNdPoker& target = SeatAt().GetPokerNd(row);
    if (SlotOf(card).parent() == &target) return;
    // The number of cards in the row is the index of its first free slot: with two of five filled,
    // the target is slot 2. In a full row the count would be 5, one past the end, and is held at
    // slot 4.
    game.Drag(SlotOf(card).worldBounds().center(),
              PointOfSlot(row, std::min(target.GetRealCrdCount(), target.SlotCount() - 1)));
}

// A player without a join at this table counts as lacking the flag, so a wait can go on asking.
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

// Cards that are not valid are left out without a gap, so the text can name fewer cards than the
// span holds.
std::string CardsText(std::span<const CZnCard> cards) {
    std::string text;
    for (const CZnCard& card : cards) {
        if (!card.IsValid()) continue;
        if (!text.empty()) text += ' ';
        // The rank is the index itself: 2 gives '2', 10 gives 'T' and 14 gives 'A'. A rank beyond
        // that makes at() throw.
        text += std::string_view("??23456789TJQKA").at(card.rank);
        // Suits count from 1: 1 is 's', 2 'h', 3 'c' and 4 'd'.
        text += std::string_view("?shcd").at(static_cast<size_t>(card.suit));
    }
    return text;
}

std::string CardsIn(RowId row, CZnSeatId seat) {
    std::vector<CZnCard> cards;
    for (const CZunCardNd* slot : SeatAt(seat).GetPokerNd(row).GetCrdNds()) cards.push_back(slot->Card());
    return CardsText(cards);
}

void AwaitTable(Driver& game) {
    // Asks FindTableManager, because TableManager throws as long as no table is open. The null
    // checks have to stay ahead of the calls on the manager and its table.
    game.Await([&] {
        const CZunTableMng* manager = FindTableManager();
        if (!manager || !manager->isVisible() || manager->IsBlocked() || !manager->GetActiveTable()) return false;
        return game.Stack().front() == StageTag::Tables && !manager->GetActiveTable()->IsBlocked();
    });
    game.Pace(0.2f);
}

void JoinTable(Driver& game) {
    game.TapPicture("txtQuick");
    AwaitTable(game);
}

void AddTable(Driver& game) {
    // Counted before the first tap, so that the wait below can tell the new table from those
    // already open.
    const int before = TableManager().GetTableNum();
    game.TapPicture("btnTableAdd01");
    game.TapPicture("imgLabelBZ");
    game.Await(StageTag::StandardTables);
    game.Pace(0.5f);
    game.Tap(engine::kDesignSize.center());
    game.Await([&] { return TableManager().GetTableNum() > before; });
    AwaitTable(game);
}

server::Table& WatchHouseTable(Driver& game, int housePlayers) {
    const CZnBoardItm& level = game.Server().data.boards.begin()->second;
    server::Table& table = server::OpenCashTable(game.Server(), server::SetupOfLevel(level));
    server::SeatHousePlayers(table, housePlayers);
    server::WatchTable(table, Me(game));
    AwaitTable(game);
    return table;
}

server::Table& SitAtTournamentTable(Driver& game) {
    server::Server& server = game.Server();
    const server::TableSetup setup{
        .kind = PlayerTableKind::Tournament, .kindId = GetChampInIMap().begin()->first, .ante = 100};
    // The host comes from the server's state, where LetTournamentDeal looks up the same object to
    // set its switch.
    server::Table& table = server.tables.Open(setup, server.State<StagedHost>());
    table.Sit(Me(game), kTournamentChips);
    table.Sit(server::PickHousePlayer(server, &table), kTournamentChips);
    AwaitTable(game);
    return table;
}

void LetTournamentDeal(Driver& game, bool deals) {
    game.Server().State<StagedHost>().deals = deals;
}

void PlayBrokeAtTournamentTable(Driver& game) {
    // Placed as PlayHand does it, the first hand has 2c 4c 7d 8h Td at the bottom, no pair, under
    // a middle that begins with Ah Ad Ac 9c. Three aces above a ten-high row are a foul. The
    // second hand has a spade flush under kings and nines, and stands.
    game.Server().controls.StackDeck({"2c 4c 7d 8h Td  Ah Ad 3h  Ac 9c 3s  6h Kc 5d  Ks 7c 2h",
                                      "As Js 8s 4s 2s  Kh Kd 2d  9h 9d 3c  7h 5c 3d  Qd 6d 4h"});
    // As little as the table's ante. Like the deck, it has to be set before dealing is allowed,
    // since the hand may begin at once.
    ServerTable(game).SeatOf(Me(game))->chips = 100;
    LetTournamentDeal(game, true);
    PlayHand(game);
}

void GoBrokeAtTournamentTable(Driver& game) {
    PlayBrokeAtTournamentTable(game);
    game.Await("游戏币不足");
}

void BeginBreak(Driver& game, int seconds) {
    server::Table& table = ServerTable(game);
    // Keeps the server from answering a request for the tournament's data, as the reply could
    // replace the break that is sent next.
    game.Server().controls.ignored.insert(MessageId::RequestChampData);
    game.Server().Send(
        Me(game),
        ChampDetailBody{{.champId = table.Setup().kindId, .state = ChampState::AtBreak, .secondsToBreak = seconds}});
    for (server::Seat* seat : table.Seats()) table.SetFlag(*seat, JoinFlag::Resting, true);
    table.SetAddOnSeconds(seconds);
}

void TapTableMenu(Driver& game, std::string_view picture) {
    game.TapPicture("btn_Table_left");
    game.Await(StageTag::TableMenu);
    game.TapPicture(picture);
}

void AwaitOwnTurn(Driver& game) {
    game.Await(
        [] {
            // Adds the seat's picks to those in the hand, so an empty hand row alone does not keep
            // the wait going.
            const int movable = SeatAt().GetCurPickNum() + SeatAt().GetPokerNd(kHandRow).GetPickCount();
            return OwnJoinHas(JoinFlag::Dealt) && movable > 0 && SeatAt().IsAllTurned();
        },
        kTurnPatience);
    // Until the last card has swung into place.
    game.AwaitAtPace(
        [] {
            // A card with running actions has a moving centre, and a drag that starts from an
            // earlier position could miss it.
            const auto moving = [](const CZunCardNd* card) { return card->hasActions(); };
            return std::ranges::none_of(SeatAt().GetPokerNd(kHandRow).GetCrdNds(), moving);
        },
        0.25f);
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
    // The button has to be gone before the next street, because PlayStreet takes its text as the
    // sign that the cards are already placed.
    game.Await([] { return !Shows("确 定"); });
}

void PlayStreet(Driver& game, const Arrangement& rows) {
    AwaitOwnTurn(game);
    for (const RowId row : kPlacedRows) {
        // An empty entry gives no cards and so no drags: {"Qs Qh", "", "2c"} makes two drags to
        // the top and one to the bottom.
        for (const CZnCard& card : server::ParseCards(rows[RowIndex(row)])) DragCard(game, card, row);
    }
    SubmitCards(game);
}

void PlayStreet(Driver& game) {
    AwaitOwnTurn(game);
    // In the first street the five cards already lie in the bottom row, and the button to confirm
    // can show without auto-place.
    if (!Shows("确 定")) game.Tap("自动摆牌");
    SubmitCards(game);
}

void AwaitRoundOver(Driver& game) {
    game.Await([] { return ActiveTable().HasSettlement(); }, 2 * kTurnPatience);
}

void PlayHand(Driver& game) {
    for (int street = 0; street < kStreetsPerHand; ++street) PlayStreet(game);
    AwaitRoundOver(game);
}

}  // namespace drive
