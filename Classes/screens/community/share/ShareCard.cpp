/*
 * Draws a card of fixed size, made to be rendered as a picture. The constructor lays down what all
 * cards share: background, slogan, name, date and avatar. ShowPlace and one of the methods for a
 * hand, wealth, level or prizes then add the contents, mostly centred on kMiddleX. ShowPlace
 * replaces what it drew before and can be repeated once a place becomes known, while the others
 * add to the card and are meant for one call.
 */
#include "screens/community/share/ShareCard.h"

#include "GavoUtil/Clock.h"
#include "config/Lookups.h"
#include "model/rules/Scoring.h"
#include "protocol/wire/TournamentMessages.h"
#include "screens/Screen.h"
#include "screens/community/ranks/RankRows.h"
#include "screens/lobby/OwnPlayer.h"
#include "screens/lobby/profile/CardPanels.h"
#include "stage/RoundAvatar.h"

namespace {

/// The line on which the place and the achievement are centred.
constexpr float kMiddleX = 594;
constexpr int kContentZ = 10;
constexpr int kPlace = 1000;

Node* BigNumber(int64_t number) {
    return AddNumImg2(number, DigitStyle::Share);
}

/// A picture followed by a number, the two level with each other.
Node* SignedNumber(std::string_view sign, int number, float digitScale) {
    Node* row = Group();
    const Sprite* picture = AddTo(row, Picture(sign)).CornerAt(0, 0);
    const Node* digits =
        AddTo(row, BigNumber(number)).At(picture->width(), picture->height() / 2, anchor::kLeft).Scale(digitScale);
    // The group takes its size from its contents, up to the right edge of the scaled digits, so
    // that anchoring the row centres sign and number as one.
    row->setSize({digits->bounds().right(), picture->height()});
    return row;
}

}  // namespace

Point PlaceInHand(size_t index, Point topMiddle, Size step) {
    // The top row is the middle three of five places, like the two rows below it.
    const int place = static_cast<int>(index) + (index < 3 ? 1 : 2);
    // Index 0 becomes place 1, one step left of the middle in row 0. Index 3 becomes place 5, two
    // steps left in row 1, and index 12 becomes place 14, two steps right in row 2.
    const int row = place / 5;
    return topMiddle + Point(step.width * (place % 5 - 2), -step.height * row);
}

void AddCardA(Node& parent, std::span<const CZnCard> hand, Point topMiddle) {
    // A hand that was never played shows its backs a little to the right.
    if (hand.empty()) topMiddle.x += 2;
    for (size_t index = 0; index < kPlacedCardCount; ++index) {
        // A hand with fewer cards is filled up with default ones, so the full layout is drawn in
        // any case.
        AddTo(&parent, FullCard(index < hand.size() ? hand[index] : CZnCard(), 0.6f))
            .At(PlaceInHand(index, topMiddle, {45, 68}))
            .Z(50);
    }
}

ShareCard::ShareCard(std::string_view background, const Owner& owner) {
    setSize({kWidth, kHeight});
    AddTo(this, Picture(background)).CornerAt(0, 0).Z(1);
    AddTo(this, Picture("ImgTxt/txtShareSlogan.png")).At(489, 20, anchor::kBottom).Z(2);

    const std::tm today = GetZnTM();
    AddPlate(Verbatim(owner.nickname), {114, 45}, {180, 58});
    // tm_year counts from 1900 and tm_mon from 0, so January, stored as 0, reads 1.
    AddPlate(Format("%d-%d-%d", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday), {114, 17}, {180, 29});
    AddAvatar(owner);
}

void ShareCard::AddPlate(std::string_view text, Point plate, Point centre) {
    AddTo(this, Picture("SmallImg/bkgShareName.png")).At(plate, anchor::kLowerLeft).Z(2);
    AddTo(this, OutlinedText(text, 18)).At(centre, anchor::kCenter).Z(5);
}

void ShareCard::AddAvatar(const Owner& owner) {
    constexpr Point kCentre{63, 45};
    constexpr float kDiameter = 80;
    const std::string picture = AvatarOrDefault(owner.icon);
    if (owner.roundAvatar) {
        AddTo(this, RoundAvatar::create(picture, kDiameter)->WithRing()).At(kCentre).Z(9);
        return;
    }
    AddTo(this, Picture(picture)).At(kCentre).Stretch({kDiameter, kDiameter}).Z(9);
    AddTo(this, Picture(RoundAvatar::kRing)).At(kCentre).Stretch({kDiameter, kDiameter}).Z(10);
}

void ShareCard::ShowPlace(int place) {
    // Replacing the tagged group removes the earlier number together with its plus sign.
    Node* number = ReplaceIn(this, kPlace, Group()).Z(kContentZ);
    // Only a negative place counts as unranked, and 0 would be drawn as a number. An unranked 99
    // moves 16 to the left to make room for the plus sign.
    const bool ranked = place >= 0;
    AddTo(number, BigNumber(ranked ? place : kLastNumberedPlace))
        .At(ranked ? kMiddleX : 578, 272, anchor::kBottom)
        .Scale(0.75f);
    if (!ranked) AddTo(number, Picture("ImgNum/N011_+.png")).CornerAt(630, 284);
}

void ShareCard::AddBestHand(int score, std::span<const CZnCard> hand) {
    // The two scales multiply: the digits end up at 0.72 * 0.5 = 0.36 of their size, the sign at
    // 0.5.
    AddTo(this, SignedNumber("ImgNum/N011_+.png", score, 0.72f)).At(679, 209).Scale(0.5f).Z(kContentZ);
    AddCardA(*this, hand, {597, 228});
}

void ShareCard::AddWealth(int64_t coins) {
    AddCoins(coins, 150);
}

void ShareCard::AddLevel(int level) {
    AddTo(this, SignedNumber("ImgTxt/imgLevel001.png", level, 0.6f))
        .At(kMiddleX, 80, anchor::kBottom)
        .Scale(0.8f)
        .Z(kContentZ);
    AddTo(this, AddRingImg(level, 0.8f, /*sparkle=*/true)).CenterAt(kMiddleX, 195).Z(kContentZ);
}

void ShareCard::AddPrizes(const CZnChmpEnd& result) {
    const bool hasCoins = result.coinsWon > 0;
    // With coins the item moves up from 166 to 216, which leaves the space below it for the
    // amount.
    const float itemY = hasCoins ? 216 : 166;
    bool hasItem = false;
    for (size_t slot = 0; slot < result.itemIds.size(); ++slot) {
        // An id is looked up only if its count is above 0, and an id without an entry is skipped.
        // itemCounts must be at least as long as itemIds.
        const CZnItmInI* item = result.itemCounts[slot] > 0 ? GetItmInI(result.itemIds[slot]) : nullptr;
        if (!item) continue;
        AddTo(this, Picture(item->GetIcon())).At(kMiddleX, itemY).Scale(hasCoins ? 0.7f : 0.8f).Z(kContentZ);
        hasItem = true;
    }

    // The words stand 111 to either side of an item, at its height. With coins alone they move in
    // to 50 and sit above the amount, and with neither a single picture fills the space.
    if (hasItem) {
        AddWonWords(111, itemY);
    } else if (hasCoins) {
        AddWonWords(50, 238);
    } else {
        AddTo(this, Picture("ImgTxt/imgJingCai.png")).At(kMiddleX, 184).Z(kContentZ);
    }
    if (hasCoins) AddCoins(result.coinsWon, hasItem ? 90 : 124);
}

void ShareCard::AddCoins(int64_t coins, float y) {
    AddTo(this, BigNumber(coins)).At(kMiddleX, y, anchor::kBottom).Scale(0.55f).Z(kContentZ);
}

void ShareCard::AddWonWords(float distance, float y) {
    // A distance of 50 puts the two words at x 544 and 644.
    AddTo(this, Picture("ImgTxt/imgTxtHuo.png")).At(kMiddleX - distance, y).Z(kContentZ);
    AddTo(this, Picture("ImgTxt/imgTxtDe.png")).At(kMiddleX + distance, y).Z(kContentZ);
}
