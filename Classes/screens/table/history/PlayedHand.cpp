/*
 * Lays out one player's finished hand on a history page. The panel creates its card places once,
 * rows first and discards after them, and cards are matched to places by index alone. Filling in
 * the cards also settles whether the hand counts as a Fantasy Land one, and the marks drawn with
 * the scores read that result, so cards must come before scores. Positions depend on two flags
 * fixed at construction: which side the layout faces, and whether the hand is the player's own.
 */
#include "screens/table/history/PlayedHand.h"

#include <algorithm>

#include "screens/Screen.h"
#include "screens/table/cards/CardSlot.h"
#include "screens/table/cards/SmallRows.h"

namespace {

constexpr size_t kDiscardCount = 4;
constexpr Size kScoreBox{51, 24};

}  // namespace

// The order of creation is the order of the card list: the first kPlacedCardCount entries are the
// rows and the last four the discards. Other methods rely on these index ranges.
bool CZunLyrPokerHis::init() {
    setSize(small_rows::kPanelSize);
    for (size_t index = 0; index < kPlacedCardCount; ++index) {
        slots_.push_back(small_rows::AddPlace(this, small_rows::PlaceOf(index, left_layout_)));
    }
    Point discard = own_ ? Point(417, 0) : Point(Either(31, 55), -165);
    for (size_t index = 0; index < kDiscardCount; ++index, discard.x += small_rows::kCardPitch) {
        slots_.push_back(small_rows::AddPlace(this, discard));
    }
    return true;
}

// Cards beyond the places are ignored, and places beyond the cards stay as they were.
void CZunLyrPokerHis::AddPokerDTToUI(const CZunJoinHis& player) {
    size_t held = 0;
    for (size_t index = 0; index < std::min(player.cards.size(), slots_.size()); ++index) {
        slots_[index]->AddCrdImg(static_cast<int>(index), player.cards[index]);
        slots_[index]->setVisible(true);
        // A card with a rank of 0 or less still gets its place shown, but does not count as held.
        if (player.cards[index].rank > 0) ++held;
    }
    // An ordinary hand has four discards, so only Fantasy Land ends with one to three.
    fantasy_ = held > kPlacedCardCount && held < slots_.size();
    if (player.IsWaitNext()) AddTo(this, Picture("ImgTxt/txtWaitNext.png")).At(Either(170, 143), 110).Z(20);
}

void CZunLyrPokerHis::AddScoreToUI(const CZunJoinHis& player) {
    if (player.IsWaitNext()) return;
    AddValues(player);
    AddTotal(player.score);
    AddMarks(player.flags);
}

void CZunLyrPokerHis::RemoveAllPokers() {
    // The discards stay visible, and a new AddPokerDTToUI shows the rows again.
    for (size_t index = 0; index < kPlacedCardCount; ++index) slots_[index]->setVisible(false);
}

void CZunLyrPokerHis::AddValues(const CZunJoinHis& player) {
    constexpr Size kColumn{125, 214};
    Node* column = AddTo(this, Group(kColumn)).At(Either(320, -55), 63).Z(20);
    const auto addValue = [column](int value, float y, Color ink) {
        // Zero gets no sign here: 5 gives "+5", 0 gives "0" and -3 gives "-3". The total below
        // prints "+0" instead.
        const std::string text = Format(value > 0 ? "+%d" : "%d", value);
        AddTo(column, BoxedText(text, 18, {kColumn.width / 3 + 4, 20}, HAlign::Center, VAlign::Center, ink))
            .CornerAt(0, y)
            .Z(10);
    };
    // The three tables share the row index, and y falls from the top row to the bottom one. In a
    // row the royalty stands 25 above the frame's corner and the base score 3 to 5 above it.
    constexpr float kFrames[kRowCount] = {77, 30, -17};
    constexpr float kRoyalties[kRowCount] = {102, 55, 8};
    constexpr float kBases[kRowCount] = {81, 33, -12};
    for (size_t row = 0; row < kRowCount; ++row) {
        AddTo(column, Picture("SmallImg/bkg_score_frame02.png")).CornerAt(0, kFrames[row]).Z(2);
        addValue(player.royaltyScores[row], kRoyalties[row], color::kYellow);
        addValue(player.baseScores[row], kBases[row], color::kWhite);
    }
    AddTo(column, Picture("SmallImg/bkg_score_frame01.png")).CornerAt(0, -43).Z(2);
    addValue(player.killScore, -40, color::kYellow);
}

void CZunLyrPokerHis::AddTotal(int score) {
    Node* box = AddTo(this, Group(kScoreBox)).At(Either(320, -55), -10).Z(20);
    AddTo(box, Picture("SmallImg/bkg_score_frame01.png")).CornerAt(0, 0);
    Node* digits = Group();
    // A draw takes the gain digits. The text has at least a sign and one digit.
    AddNumImg2(digits, score < 0 ? DigitStyle::Loss : DigitStyle::Gain, Format("%+d", score));
    // Our gain and loss digits are 34 points tall, more than the frame: they are shrunk into its middle.
    const float fit = std::min(kScoreBox.width / digits->width(), kScoreBox.height / digits->height());
    AddTo(box, digits).At(kScoreBox.center(), anchor::kCenter).Scale(fit).Z(1);
    Describe(box).Stretch({40, 25});
}

void CZunLyrPokerHis::AddMarks(JoinFlags flags) {
    const auto add = [this](std::string_view file, Point at, int z = 50) {
        return AddTo(this, Picture(file)).At(at).Z(z);
    };
    // Added whatever the flags say, since it belongs to the discards: for the other players it
    // sits 35 above their line at -165.
    add("SmallImg/imgAbandon.png", own_ ? Point(670, 35) : Point(Either(281, 29), -130));
    if (flags.Has(JoinFlag::Dealer)) add("SmallImg/imgDealer.png", {Either(289, 37), 170}, 10);
    if (flags.Has(JoinFlag::Fouled)) {
        add("BigBkg/bkg_daopei_01.png", {Either(176.5f, 151.5f), 110}).Scale(0.85f).Opacity(175);
        add("SmallImg/imgBust.png", {Either(289, 37), 210});
    }
    // Taken from the number of cards held, not from the flags, so it is false until AddPokerDTToUI
    // has run.
    if (fantasy_) {
        add("ImgAnim/A_bkg_playDream02.png", {Either(172.5f, 141.5f), 110});
        add("SmallImg/imgAnti.png", {Either(63, 255), 170});
    }
}
