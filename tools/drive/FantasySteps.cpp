/*
 * Sets up a Fantasy Land hand on the driver's server, then reads and arranges its cards through
 * the game's own board. The lookups read the filled slots of the topmost board afresh on each
 * call, so a point or a card list holds only for the moment it was taken. Cards are matched by
 * value, and placing them is a series of taps on cards followed by one on a row's button.
 */
#include "tools/drive/FantasySteps.h"

#include "screens/table/cards/CardSlot.h"
#include "screens/table/fantasy/FantasyBoard.h"
#include "screens/table/fantasy/FantasyLayer.h"
#include "screens/table/screen/TableScreen.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/TableSteps.h"

namespace drive {
namespace {

/// The filled slots, from the top row to the hand's right end.
std::vector<const CZunCardNd*> FilledSlots() {
    const FantasyBoard* board = Topmost<FantasyBoard>();
    if (!board) throw Failure("the Fantasy Land board is not on screen");
    std::vector<const CZunCardNd*> slots;
    // Slots carry consecutive tags, so the first tag without a slot ends the walk; an empty slot
    // is skipped but does not end it.
    for (int tag = CZunCardNd::kFantasyFirstTag; const auto* slot = board->child<CZunCardNd>(tag); ++tag) {
        if (!slot->IsEmpty()) slots.push_back(slot);
    }
    return slots;
}

std::string CardsWhere(const std::function<bool(const CZunCardNd&)>& wanted) {
    std::vector<CZnCard> cards;
    for (const CZunCardNd* slot : FilledSlots()) {
        if (wanted(*slot)) cards.push_back(slot->Card());
    }
    return CardsText(cards);
}

engine::Point PointOf(const CZnCard& card) {
    for (const CZunCardNd* slot : FilledSlots()) {
        if (slot->Card() == card) return slot->worldBounds().center();
    }
    throw Failure("the Fantasy Land board has no such card");
}

}  // namespace

void EnterFantasyLand(Driver& game, std::string_view cards) {
    // The deck is stacked before joining, so that it is ready for the first hand; the seat can be
    // looked up only once the player has joined.
    game.Server().controls.StackDeck({cards});
    JoinTable(game);
    ServerTable(game).SeatOf(Me(game))->fantasyCards = server::ParseCards(cards).size();
    AwaitFantasyLayer(game);
}

CZunLyrAnti* ShownFantasyLayer() {
    auto* layer = ActiveTable().child<CZunLyrAnti>(CZunLyrTable::kFantasyBoard);
    return layer && layer->isVisible() ? layer : nullptr;
}

void AwaitFantasyLayer(Driver& game) {
    constexpr float kPauseBetweenHands = 30;
    // Needs longer than Driver::kPatience, 15 seconds, because a pause between hands may come
    // first.
    game.Await([] { return ShownFantasyLayer() && !ShownFantasyLayer()->IsBlocked(); }, kPauseBetweenHands);
}

std::string FantasyCards(RowId row) {
    return CardsWhere([row](const CZunCardNd& slot) { return slot.GetPosIndx2() == row; });
}

std::string RaisedFantasyCards() {
    constexpr float kHandY = 60;
    // A card of the hand counts as raised only above y = 60; one at exactly 60 does not.
    return CardsWhere([](const CZunCardNd& slot) { return slot.IsInHand2() && slot.y() > kHandY; });
}

engine::Point PointOfFantasyCard(std::string_view card) {
    return PointOf(server::ParseCards(card).at(0));
}

void TapFantasyCards(Driver& game, std::string_view cards) {
    // Each point is looked up just before its tap, since the tap before it may have moved the
    // cards.
    for (const CZnCard& card : server::ParseCards(cards)) game.Tap(PointOf(card));
}

void PlaceFantasyCards(Driver& game, std::string_view cards, RowId row) {
    TapFantasyCards(game, cards);
    game.Tap(row == RowId::Top ? "头 道" : row == RowId::Middle ? "中 道" : "尾 道");
}

}  // namespace drive
