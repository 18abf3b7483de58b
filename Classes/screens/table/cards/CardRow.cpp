/*
 * Builds a row of card slots, fills it with dealt or revealed cards, and finds the slot that a
 * touch or a search asks for. Slots are children found by tag, so an index means a place from the
 * left even after nodes have moved between rows. AddCardArea or AddBkgCard has to run first, since
 * slot_count_ is 0 until then. Three of the fills carry the caller's running hand index onward,
 * each by its own rule for empty entries.
 */
#include "screens/table/cards/CardRow.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Sprites.h"

namespace {

constexpr float kSecondsBetweenFlips = 0.15f;
constexpr int kSmallestDeal = 3;

/// Where each back of a fan lies beside its step of ten points, and how far it is turned.
struct FanPlace {
    Point shift;
    float degrees;
};
constexpr std::array<FanPlace, 5> kFan{
    {{{5, -10}, -60}, {{0, 0}, -30}, {{-12, 0}, 80}, {{-16, 0}, 30}, {{-30, 10}, 10}}};

template <class Test>
CZunCardNd* FirstSlot(const CZunNdPoker& row, Test test) {
    for (CZunCardNd* slot : row.GetCrdNds()) {
        if (test(*slot)) return slot;
    }
    return nullptr;
}

// Uses the bounds without scale, so a card that is still growing or shrinking is hit as if it lay
// at its normal size.
bool Covers(const CZunCardNd& slot, Point world) {
    return slot.unscaledBounds().contains(slot.worldToParent(world));
}

// AddPokerCards calls this for empty entries too, so the gaps of a revealed row are locked along
// with its cards.
void MarkAsPlaced(CZunCardNd& slot, const CZnPickH& entry) {
    slot.setVisible(true);
    slot.ShowNewImg(entry.isNew);
    slot.Lock();
}

}  // namespace

CZunNdPoker* CZunNdPoker::create(RowId id, SlotKind kind) {
    auto* row = engine::create<CZunNdPoker>();
    row->rowId = id;
    row->kind = kind;
    return row;
}

void CZunNdPoker::AddCardArea(float gap, Size cardSize, int count, int& nextId, bool keepPictureSize) {
    slot_count_ = count;
    pitch_ = cardSize.width + gap;
    // Ids go up in twos and the caller's counter moves on: three slots from 10 take 10, 12 and 14
    // and leave 16 for the next row.
    for (int i = 0; i < count; ++i, nextId += 2) {
        // A card of a row grows from its lower-left corner when it is lifted.
        CZunCardNd* slot = AddTo(this, CZunCardNd::create(nextId, cardSize)).Z(20).Tag(kFirstSlot + i);
        slot->setAnchor(anchor::kLowerLeft);
        slot->setPosition(HomeOf(*slot));
        slot->kind = kind;
        slot->AddfrmImg();
        slot->ShowfrmImg(false);
        slot->ShowNewImg(false);

        auto place = AddTo(this, Picture("Cards/paidi_04.png")).At(slot->position(), anchor::kLowerLeft);
        // The picture is a separate child below the slot, so it stays at its place when the slot
        // node is dragged or swapped away. Slot tags start at 1000 and picture tags at 1014, which
        // leaves room for 14 slots.
        place.Z(5).Tag(kFirstEmptyPicture + i);
        if (!keepPictureSize) NtfScaleNode(place, cardSize);
    }
}

// Sets no pitch_, so HomeOf does not describe these slots; their places come from the layout
// alone.
void CZunNdPoker::AddBkgCard(BackLayout layout, Size cardSize, int count, Size backSize) {
    slot_count_ = count;
    for (int i = 0; i < count; ++i) {
        auto slot = AddTo(this, CZunCardNd::create(0, cardSize)).Tag(kFirstSlot + i);
        slot.Anchor(anchor::kLowerLeft).Stretch(backSize)->ShowBkgImg();
        if (layout == BackLayout::Line) {
            slot.At(5 * i, 0).Z(20);
            continue;
        }
        const FanPlace place = i < std::ssize(kFan) ? kFan[i] : FanPlace{};
        // The third back, i = 2, stands at x = 20 + 115 - 12 = 123, y = 0, turned by 80. From the
        // sixth on, shift and turn are zero.
        slot.At(10 * i + 115 + place.shift.x, place.shift.y).Rotate(place.degrees).Z(15);
    }
}

CZunCardNd* CZunNdPoker::GetCardNd(int index) const {
    return child<CZunCardNd>(kFirstSlot + index);
}

// Goes by tag and not by child order, which is why the result runs from the left after swaps as
// well.
std::vector<CZunCardNd*> CZunNdPoker::GetCrdNds() const {
    std::vector<CZunCardNd*> slots;
    for (int i = 0; i < slot_count_; ++i) {
        if (CZunCardNd* slot = GetCardNd(i)) slots.push_back(slot);
    }
    return slots;
}

void CZunNdPoker::ClearPokerNd() {
    for (CZunCardNd* slot : GetCrdNds()) slot->ResetCardNode();
    RefWhereflag();
}

void CZunNdPoker::ClearUnlockedPokerNd() {
    for (CZunCardNd* slot : GetCrdNds()) {
        if (slot->CanPick()) slot->ResetCardNode();
    }
    RefWhereflag();
}

void CZunNdPoker::ClearPokerNdflag() {
    for (CZunCardNd* slot : GetCrdNds()) slot->ShowNewImg(false);
}

void CZunNdPoker::EnableEmpty() {
    for (CZunCardNd* slot : GetCrdNds()) slot->EnablePick(true);
}

void CZunNdPoker::LockAllCrdNd() {
    for (CZunCardNd* slot : GetCrdNds()) slot->Lock();
}

void CZunNdPoker::RefWhereflag() {
    for (CZunCardNd* slot : GetCrdNds()) slot->kind = kind;
}

void CZunNdPoker::Deal(std::span<const CZnPickH> hand, bool flip, bool plainFaces) {
    ClearPokerNd();
    // The number of valid cards before the first invalid one: valid, valid, invalid, valid gives
    // 2.
    const auto dealt = std::ranges::find_if_not(hand, &CZnPickH::IsValid) - hand.begin();
    for (int i = 0; i < dealt && i < slot_count_; ++i) {
        CZunCardNd* slot = GetCardNd(i);
        const CZnCard card = hand[i].GetCard();
        // Cards turn one after another: the first at once, the third after 0.3 seconds.
        const float delay = kSecondsBetweenFlips * static_cast<float>(i);
        if (flip) {
            plainFaces ? slot->AddCrdImgDelay2(i, card, delay) : slot->AddCrdImgDelay(i, card, delay);
        } else {
            plainFaces ? slot->AddCrdImg2(i, card) : slot->AddCrdImg(i, card);
        }
        slot->ShowNewImg(slot_count_ == kFullRowSize);
        // Decided by the whole hand, so its cards are all movable or all fixed: two cards dealt
        // are fixed, three can be moved.
        slot->movable = slot->inCurrentDeal = dealt >= kSmallestDeal;
        slot->setVisible(true);
    }
}

void CZunNdPoker::AddPokerCards(int& nextIndex, const CZnPickCrd& row, bool flipNew) {
    ClearPokerNd();
    for (int i = 0; i < std::ssize(row.slots) && i < slot_count_; ++i) {
        const CZnPickH& entry = row.slots[i];
        CZunCardNd* slot = GetCardNd(i);
        if (entry.IsValid() && flipNew && entry.isNew) {
            slot->AddCrdImgOpen(nextIndex, entry.GetCard());
        } else if (entry.IsValid()) {
            slot->AddCrdImg(nextIndex, entry.GetCard());
        }
        MarkAsPlaced(*slot, entry);
        // Empty entries use up an index too. From 5, the entries card, empty, card give the cards
        // 5 and 7 and leave 8.
        ++nextIndex;
    }
}

void CZunNdPoker::InitPokerCards(int& nextIndex, const CZnPickCrd& row, bool all) {
    ClearPokerNd();
    int filled = 0;
    for (const CZnPickH& entry : row.slots) {
        // An entry marked new passes even when its card is invalid, and then takes a slot and an
        // index like the others.
        if (!(entry.IsValid() || entry.isNew) || !(entry.isShown || all)) continue;
        CZunCardNd* slot = GetCardNd(filled++);
        // The row is full; the remaining entries are dropped and nextIndex stays after the last
        // one filled.
        if (!slot) return;
        slot->AddCrdImg(nextIndex++, entry.GetCard());
        MarkAsPlaced(*slot, entry);
    }
}

int CZunNdPoker::AddAntiPickCrd(int& nextIndex, const CZnPickCrd& row) {
    int count = 0;
    for (int i = 0; i < std::ssize(row.slots) && i < slot_count_; ++i) {
        const CZnPickH& entry = row.slots[i];
        // Each entry is handed over, empty ones included, but only valid ones are counted. From 5,
        // the entries card, empty, card give the cards 5 and 6 and leave 7. Unlike the other
        // fills, this one does not clear the row first.
        GetCardNd(i)->AddCrdImg2(nextIndex + count, entry.GetCard());
        GetCardNd(i)->ShowNewImg(entry.IsValid());
        if (entry.IsValid()) ++count;
    }
    nextIndex += count;
    return count;
}

void CZunNdPoker::ShowPokerBkgCards() {
    for (CZunCardNd* slot : GetCrdNds()) Describe(slot).Visible(true)->ShowBkgImg();
}

CZunCardNd* CZunNdPoker::TouchHitCard(const Touch& touch) const {
    return FirstSlot(*this, [&](const CZunCardNd& slot) { return Covers(slot, touch.location); });
}

CZunCardNd* CZunNdPoker::TouchHitCard(const Touch& touch, const Node* dragged) const {
    if (!dragged) return TouchHitCard(touch);
    // The middle of the card as it lies, not as its lift has grown it.
    const Node* row = dragged->parent();
    const Point centre = row ? row->localToWorld(dragged->unscaledBounds().center()) : dragged->worldBounds().center();
    return FirstSlot(*this, [&](const CZunCardNd& slot) {
        // Slots are tried from the left and either point will do, so a slot under the card's
        // centre can win over one further right under the finger.
        return &slot != dragged && (Covers(slot, touch.location) || Covers(slot, centre));
    });
}

CZunCardNd* CZunNdPoker::GetHitCard(const Node* other) const {
    // With null for `other` no slot is left out, which is how GetEmptyCardNd uses it.
    return FirstSlot(*this, [other](const CZunCardNd& slot) { return &slot != other && slot.IsOpen(); });
}

CZunCardNd* CZunNdPoker::GetMaxCardNd() const {
    CZunCardNd* highest = nullptr;
    for (CZunCardNd* slot : GetCrdNds()) {
        // The strict comparison keeps the leftmost of equal ranks.
        if (slot->CanPick() && (!highest || slot->Card().rank > highest->Card().rank)) highest = slot;
    }
    return highest;
}

int CZunNdPoker::GetPickCount() const {
    return static_cast<int>(std::ranges::count_if(GetCrdNds(), &CZunCardNd::CanPick));
}

int CZunNdPoker::GetRealCrdCount() const {
    return slot_count_ - static_cast<int>(std::ranges::count_if(GetCrdNds(), &CZunCardNd::IsEmpty));
}

bool CZunNdPoker::IsTurned() const {
    // Also true for a row without slots.
    return std::ranges::all_of(GetCrdNds(), &CZunCardNd::IsTurned);
}

void CZunNdPoker::ShowHitRectMask() {
    // The hit area is in the parent's space and the mask is a child of the row, so the row's
    // position is taken off: origin (90, 40) with the row at (100, 50) gives (-10, -10).
    AddTo(this, Picture(kDimPicture)).At(hit_rect_.origin - position(), anchor::kLowerLeft).Stretch(hit_rect_.size);
}

void CZunNdPoker::AddTestBkg() {
    AddTo(this, Picture(kDimPicture)).CornerAt(0, 0).Stretch(size());
}

void CZunNdPoker::DebugTestVisible() const {
    std::printf("\n---> TestVisible(): Tag = %d\n", tag());
    for (const CZunCardNd* slot : GetCrdNds()) {
        if (!slot->isVisible()) std::printf("\t--> HIDE CrdNd = %d\n", GetCrdNdIndex(slot));
    }
}
