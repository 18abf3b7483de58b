/*
 * Draws a Fantasy Land arrangement into fixed slots and turns a finger's gesture into a change of
 * it. init makes a place for each row position and then for the largest hand, and a place's
 * position in places_ gives its slot's tag. A gesture runs through PickUp, Follow and Release,
 * which share dragged_, target_ and moved_. Follow and Release need a lifted card, so check
 * Dragged first. Release alters only the arrangement; Refresh then brings the slots in line with
 * it.
 */
#include "screens/table/fantasy/FantasyBoard.h"

#include <cmath>
#include <utility>

#include "GavoUtil/Lookup.h"
#include "screens/Screen.h"

namespace {

constexpr Size kCardSize{74, 99};
constexpr Point kRaise{0, 20};
constexpr int kCardZ = 100;
constexpr float kLiftSeconds = 0.1f;
/// A finger that strays less than this still taps.
constexpr float kTapSlack = 6;

struct RowLayout {
    RowId row;
    Point first;
    Rect dropArea;
};

constexpr RowLayout kRows[] = {
    {RowId::Top, {452, 428}, {425, 430, 280, 120}},
    {RowId::Middle, {375, 328}, {375, 330, 415, 100}},
    {RowId::Bottom, {375, 228}, {375, 210, 415, 120}},
};
constexpr Rect kHandDropArea{6, 50, 1100, 120};

// Larger deals are packed closer to fit the same width: the last card starts at 5 + 70 * 15 = 1055
// for sixteen cards, at 5 + 75 * 14 = 1055 for fifteen and at 15 + 79 * 13 = 1042 for fourteen.
Point HandHome(size_t index, size_t dealt) {
    const auto column = static_cast<float>(index);
    if (dealt == 16) return {5 + 70 * column, 60};
    if (dealt == 15) return {5 + 75 * column, 60};
    return {15 + 79 * column, 60};
}

RowId RowAt(Point point) {
    for (const RowLayout& layout : kRows) {
        if (layout.dropArea.contains(point)) return layout.row;
    }
    return kHandDropArea.contains(point) ? kHandRow : RowId::None;
}

}  // namespace

bool FantasyBoard::init() {
    setSize(kDesignSize);
    for (const RowLayout& layout : kRows) {
        for (size_t index = 0; index < RowSize(layout.row); ++index) {
            const auto column = static_cast<float>(index);
            const Point home = layout.first + Point(77 * column, 0);
            const Point frame = layout.first + Point(77.5f * column, 0);
            AddTo(this, Picture("Cards/paidi_04.png")).At(frame + kCardSize.center()).Opacity(178).Z(10);
            AddPlace(layout.row, index, home);
        }
    }
    // Slots are made for the largest deal whatever was dealt; those past the end of the hand
    // simply have no card.
    for (size_t index = 0; index < FantasyHand::kLargestDeal; ++index) {
        AddPlace(kHandRow, index, HandHome(index, arrangement_.DealtCount()));
    }
    return true;
}

// The number is taken before the place is appended, so it equals the place's index. PlaceOf
// depends on this, and places_ must not be reordered or shortened later.
void FantasyBoard::AddPlace(RowId row, size_t index, Point home) {
    constexpr int kFirstSlotId = 10000;
    const auto number = static_cast<int>(places_.size());
    CZunCardNd* slot = AddTo(this, CZunCardNd::create(kFirstSlotId + number, kCardSize))
                           .At(home)
                           .Tag(CZunCardNd::kFantasyFirstTag + number);
    slot->AddfrmImg();
    slot->ShowfrmImg(false);
    places_.push_back({row, index, home, slot});
}

const FantasyBoard::Place& FantasyBoard::PlaceOf(const CZunCardNd& slot) const {
    return places_.at(static_cast<size_t>(slot.tag() - CZunCardNd::kFantasyFirstTag));
}

CZnAnti* FantasyBoard::CardAt(const Place& place) const {
    const CardSet& pile = PileOf(place.row);
    // Piles have no gaps, so an index at or beyond the pile's size means an empty place.
    return place.index < pile.size() ? pile[place.index] : nullptr;
}

Point FantasyBoard::GetPos(const Place& place) const {
    const CZnAnti* card = CardAt(place);
    return card && card->raised ? place.home + kRaise : place.home;
}

void FantasyBoard::Refresh() {
    // The drag must end before the slots get new cards, or a lifted slot would keep its offset and
    // scale.
    ClearDrag();
    int z = kCardZ;  // sixteen cards overlap, each over the one before
    for (const Place& place : places_) {
        const CZnAnti* card = CardAt(place);
        const CZnCard face = card ? card->GetCard() : CZnCard();
        // The picture is replaced only when the face differs, which also empties a slot whose card
        // has gone.
        if (place.slot->Card() != face) place.slot->AddCrdImg(card ? card->handIndex : CZunCardNd::kNoIndex, face);
        place.slot->ShowNewImg(card && place.row != kHandRow);
        Describe(place.slot).At(GetPos(place)).Z(z++);
    }
}

void FantasyBoard::Lock() {
    ClearDrag();
    locked_ = true;
}

const FantasyBoard::Place* FantasyBoard::TouchHitCard(const Touch& touch) const {
    return FindIf(places_, [&](const Place& place) {
        // The dragged slot follows the finger, so without this exclusion it would hit itself
        // instead of the card beneath.
        return place.slot != dragged_ && CardAt(place) && IsTouchOn(place.slot, touch);
    });
}

void FantasyBoard::PickUp(const Touch& touch) {
    ClearDrag();
    const Place* place = locked_ ? nullptr : TouchHitCard(touch);
    if (!place) return;
    moved_ = false;
    // Refresh hands out levels from 100 up, one for each place, so 100 plus the number of places
    // lies above every other slot.
    dragged_ = Describe(place->slot).Z(kCardZ + static_cast<int>(places_.size()));
    NtfRunScaleAction(dragged_, kLiftSeconds, 1.2f);
}

void FantasyBoard::Follow(const Touch& touch) {
    const Point way = worldToLocal(touch.location) - worldToLocal(touch.start);
    // Once the finger has strayed far enough the gesture stays a drag, even if it returns. A way
    // of (4, 4) is about 5.7 long and still a tap; (5, 4) is about 6.4 and a drag.
    moved_ = moved_ || std::hypot(way.x, way.y) >= kTapSlack;
    if (!moved_) return;
    dragged_->setPosition(GetPos(PlaceOf(*dragged_)) + way);
    ShowPlaceflag(TargetUnder(touch));
}

const FantasyBoard::Place* FantasyBoard::TargetUnder(const Touch& touch) const {
    const RowId row = RowAt(worldToLocal(touch.location));
    if (row == RowId::None) return nullptr;
    // A card under the finger is taken for a swap before an empty place is looked for.
    if (const Place* filled = TouchHitCard(touch)) return filled;
    if (row == kHandRow && PlaceOf(*dragged_).row == kHandRow) return nullptr;
    // The first empty place is the one right after the pile's last card, which is where a moved
    // card will land.
    return FindIf(places_, [&](const Place& place) { return place.row == row && !CardAt(place); });
}

void FantasyBoard::ShowPlaceflag(const Place* target) {
    if (target_) target_->slot->ShowfrmImg(false);
    target_ = target;
    if (target_) target_->slot->ShowfrmImg(true);
}

FantasyBoard::Drop FantasyBoard::Release() {
    const Place& from = PlaceOf(*dragged_);
    const Place* to = target_;
    CZnAnti* card = CardAt(from);
    // The places and the card are read beforehand because this resets dragged_ and target_. moved_
    // survives it and is still needed below.
    ClearDrag();

    // A hand card that is not dropped on a row never changes the rows: a tap toggles its
    // selection, a drag puts it back.
    if (from.row == kHandRow && (!to || to->row == kHandRow)) {
        if (moved_) return Drop::PutBack;
        arrangement_.upClickedCard(card);
        return Drop::Selected;
    }
    if (to && CardAt(*to)) {
        arrangement_.SwapCardNode(card, CardAt(*to));
    } else if (to && to->row != kHandRow) {
        arrangement_.MoveToRow(card, to->row);
    } else {
        // Reached only by a card from a row, dropped on an empty hand place or on no target. A
        // mere tap on a placed card also ends here, as it has no target.
        arrangement_.MoveToHand(card);
    }
    return Drop::Moved;
}

void FantasyBoard::ClearDrag() {
    ShowPlaceflag(nullptr);
    CZunCardNd* slot = std::exchange(dragged_, nullptr);
    // Makes the call harmless when nothing is lifted, so PickUp, Refresh and Lock can call it
    // without checking.
    if (!slot) return;
    slot->stopAllActions();
    slot->setPosition(GetPos(PlaceOf(*slot)));
    NtfRunScaleAction(slot, kLiftSeconds, 1);
}
