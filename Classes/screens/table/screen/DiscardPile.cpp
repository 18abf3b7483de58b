/*
 * Draws four fixed places with a word on each, and over them up to four discards. Show rebuilds
 * the cards from nothing each time, and the words appear only while there are none.
 */
#include "screens/table/screen/DiscardPile.h"

#include "screens/Screen.h"

namespace {

constexpr Size kCardSize{52, 73};
/// Where a discarded card leaves the hand.
constexpr Point kHand{493, 396};

Point PlaceOf(size_t index) {
    return {938 + 55 * index, 42};
}

void FlyCard(Node* card) {
    // The card's place must be read as the target before the next line moves the card to the hand.
    card->runAction(act::moveTo(0.3f, card->position()));
    card->setPosition(kHand);
}

}  // namespace

bool DiscardPile::init() {
    constexpr std::array<std::string_view, kPlaceCount> kWords{"弃", "牌", "区", "域"};
    words_ = AddTo(this, Group()).Z(1);
    cards_ = AddTo(this, Group()).Z(2);
    for (size_t i = 0; i < kPlaceCount; ++i) {
        AddTo(this, Picture("Cards/paidi_04.png")).At(PlaceOf(i)).Stretch(kCardSize);
        AddTo(words_, PlainText(kWords[i], 35, {44, 86, 169})).At(PlaceOf(i));
    }
    return true;
}

void DiscardPile::Show(std::span<const CZnCard> discards, int flying) {
    words_->setVisible(discards.empty());
    cards_->removeAllChildren();
    const size_t shown = std::min(discards.size(), kPlaceCount);
    for (size_t i = 0; i < shown; ++i) {
        auto card = AddTo(cards_, Picture(discards[i].GetImg())).At(PlaceOf(i)).Stretch(kCardSize);
        // With four discards and `flying` 1 only the last flies. With more than four the newest
        // are not on view, so none does.
        const bool flies = shown == discards.size() && static_cast<int>(shown - i) <= flying;
        if (flies) FlyCard(card);
    }
}
