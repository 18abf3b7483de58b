/*
 * Builds the cards that fill the table lists: a level with its online count, a VIP level, and an
 * open VIP table with its players. AddTable lays the common ground, a card of fixed size with the
 * table button in its middle, and AddStakes prints ante and minimum over it from one of two
 * layouts. LevelTable reuses the level layout on a button without a card. Only the level card
 * changes after it is built, when an event tells of new player counts.
 */
#include "screens/lobby/lists/TableCards.h"

#include "GavoUtil/text/Numbers.h"
#include "config/Lookups.h"
#include "model/store/DataStore.h"
#include "screens/Screen.h"

namespace {

constexpr Size kCardSize{700, 390};
constexpr float kTableY = 110;
constexpr float kMiddle = kCardSize.width / 2;
/// The lists show a level busier than it is.
constexpr int64_t kOnlineFactor = 9;

/// The table stands in the middle of the card, and only the table swells while it is pressed.
CZunButton* AddTable(CZunCell& card, int id, std::string_view picture, const JoinHandler& join) {
    card.setSize(kCardSize);
    card.SetForwardsTouches(true);
    Describe(&card).UserValue(id).OnClick({});
    return card.Add(Button(picture)).At(kMiddle, kTableY, anchor::kBottom).UserValue(id).Grows().OnTap(join);
}

/// Where a card prints its level's stakes, over the felt.
struct StakesLayout {
    // Positions are in the card's coordinates, also where the stakes go onto a lone table;
    // AddStakes then shifts them by an offset. The label points say which part of a label's
    // picture sits on its position, while both amounts are always centred.
    Point anteLabel;
    Point anteLabelPoint;
    Point ante;
    float anteScale;
    Point minIn;
    Point minInLabel;
    Point minInLabelPoint;
};

constexpr StakesLayout kLevelStakes{
    .anteLabel = {332, 340},
    .anteLabelPoint = anchor::kCenter,
    .ante = {352, 317},
    .anteScale = 1,
    .minIn = {352, 271},
    .minInLabel = {352, 239},
    .minInLabelPoint = anchor::kCenter,
};
// The labels hang by their bottom edge here, and the ante shrinks to 0.6, while the minimum keeps
// its full size in both layouts.
constexpr StakesLayout kVipStakes{
    .anteLabel = {350, 327},
    .anteLabelPoint = anchor::kBottom,
    .ante = {350, 317},
    .anteScale = 0.6f,
    .minIn = {350, 273},
    .minInLabel = {350, 230},
    .minInLabelPoint = anchor::kBottom,
};

/// Onto the card, or onto a table that stands alone; either way above the table's own pictures.
void AddStakes(Node* onto, const CZnBoardItm& level, const StakesLayout& layout, Point offset = {}) {
    constexpr int kOverTable = 5;
    const auto add = [onto](Node* node, Point place, Point point) {
        return AddTo(onto, node).At(place, point).Z(kOverTable);
    };
    add(Picture("SmallImg/bkg_playbz_dizhu.png"), layout.anteLabel + offset, layout.anteLabelPoint);
    add(AddNumImg(level.ante, DigitStyle::Count), layout.ante + offset, anchor::kCenter).Scale(layout.anteScale);
    add(Picture("ImgTxt/guibinchang_text.png"), layout.minInLabel + offset, layout.minInLabelPoint);
    add(AddNumImg(level.minIn, DigitStyle::Count), layout.minIn + offset, anchor::kCenter);
}

CZunCell* VipCard(int id, const CZnBoardItm& level, std::string_view tablePicture, const JoinHandler& join) {
    CZunCell* card = CZunCell::create();
    // The dealer stands behind the table, which hides where her picture is cut off.
    card->Add(Picture("SmallImg/imgGirl001.png")).At(kMiddle, 380, anchor::kBottom);
    // After the dealer, so that the table comes to lie over her; the stakes rise above both by
    // their Z.
    AddTable(*card, id, tablePicture, join);
    AddStakes(card, level, kVipStakes);
    return card;
}

/// Two players face each other across the table.
Point PlaceOf(const CZnTrtTbl& table, size_t seat) {
    // Seat 0 is at the bottom, seat 1 at the left and seat 2 at the right; at() throws for any
    // further seat.
    constexpr std::array<Point, 3> kPlaces{{{kMiddle, 128}, {72, 280}, {628, 280}}};
    // With two players, seat 0 moves up opposite the other one. If seat 1 is taken, at x 72, seat
    // 0 goes to 628; otherwise the other player has seat 2, at 628, and seat 0 goes to 72. This
    // relies on being called for taken seats only.
    if (seat == 0 && table.GetJnCount() == 2) return kPlaces[table.seats[1].IsTaken() ? 2 : 1];
    return kPlaces.at(seat);
}

void AddPlayer(CZunCell& card, const VipSeat& player, Point place) {
    // Without an avatar the frame is left out too, but the name and the coins still show.
    if (const std::string avatar = GetImgRes(player.iconId); !avatar.empty()) {
        card.Add(Picture("SmallImg/bkg_pic_self01.png")).At(place).Stretch({81, 81});
        card.Add(Picture(avatar)).At(place).Stretch({50, 50});
    }
    card.Add(OutlinedText(Verbatim(player.nickname.View()), 20)).At(place + Point(0, 54), anchor::kCenter);
    card.Add(OutlinedText(GavoNumTransfer(player.coins), 20, color::kGold)).At(place - Point(0, 53), anchor::kCenter);
}

}  // namespace

CZunButton* LevelTable(const CZnBoardItm& level, std::string_view picture) {
    CZunButton* table = Button(picture);
    // On a card the button's lower left corner lies at (350 - width / 2, 110), so subtracting that
    // turns card positions into button positions. For a table 500 wide the offset is (-100, -110),
    // and the ante moves from (352, 317) to (252, 207).
    AddStakes(table, level, kLevelStakes, Point(table->width() / 2 - kMiddle, -kTableY));
    return Describe(table).UserValue(level.pid);
}

GavoTableCell* GavoTableCell::create(const CZnBoardItm& level, std::string_view tablePicture, const JoinHandler& join) {
    auto* card = engine::create<GavoTableCell>();
    Describe(AddTable(*card, level.pid, tablePicture, join)).Tag(kTable);
    AddStakes(card, level, kLevelStakes);
    card->AddOnlineCount(level.pid);
    return card;
}

void GavoTableCell::AddOnlineCount(int level) {
    Add(Picture("SmallImg/E11_wenzibeijing.png")).At(365, 65);
    Add(Picture("SmallImg/E11_xiaotouxiang.png")).At(299, 65);
    // The tag is how onEventDone finds this text again.
    Add(BoxedText(OnlineCount(level), 25, {130, 35}, HAlign::Center)).CornerAt(307, 50).Tag(level);
    EventManager::sharedEventManager()->addObserver(this);
}

std::string GavoTableCell::OnlineCount(int level) {
    // Twelve players in the store show as 108. The factor's 64-bit type keeps the product from
    // being computed in int.
    return std::to_string(kOnlineFactor * g_pDTMng->GetPlyCountOfTable(level));
}

// Only the card of the level has a child under the level's id.
void GavoTableCell::onEventDone(const GameEvent& event) {
    const auto* count = std::get_if<LevelPlayerCount>(&event);
    if (!count) return;
    // Takes only the level from the event and reads the figure from the store, so the store must
    // have the new count before the event goes out.
    if (auto* online = child<CZunText>(count->level)) online->SetTextValueW(OnlineCount(count->level));
}

CZunCell* VipLevelCard(const CZnBoardItm& level, std::string_view tablePicture, const JoinHandler& join) {
    return VipCard(level.pid, level, tablePicture, join);
}

CZunCell* VipTableCard(const CZnTrtTbl& table, const CZnBoardItm& level, std::string_view tablePicture,
                       const JoinHandler& join) {
    // Carries the table's id, where VipLevelCard carries the level's, so the two kinds of card
    // need different tap handlers.
    CZunCell* card = VipCard(table.tableId, level, tablePicture, join);
    for (size_t seat = 0; seat < table.seats.size(); ++seat) {
        // Empty seats leave no mark on the card.
        if (table.seats[seat].IsTaken()) AddPlayer(*card, table.seats[seat], PlaceOf(table, seat));
    }
    return card;
}
