/*
 * Builds the picture of a finished round from its history record. DrawRound first lays the fixed
 * table background, then goes through the three seats, adding a hand panel to each and filling it
 * when the round has a player there. The bottom seat is the player's own, and its record also
 * supplies the result picture and the line with the table's kind, number and ante. Where things go
 * is read from one table of positions indexed by seat.
 */
#include "screens/table/history/RoundPicture.h"

#include "GavoUtil/Lookup.h"
#include "config/Lookups.h"
#include "model/store/DataStore.h"
#include "screens/Screen.h"
#include "screens/table/history/PlayedHand.h"

namespace {

constexpr Color kChipsInk{255, 215, 0};
constexpr std::string_view kCoin = "ImgIcon/imgIcon1.png";

// The avatar is placed by its middle, while nickname and chips are placed by their corner, so the
// points cannot be swapped or compared directly.
struct HistorySeat {
    Point hand;
    float handScale;
    Point avatar;
    float avatarSide;
    Point nickname;
    HAlign nicknameAlignment;
    Point chips;
};

/// By display seat.
constexpr HistorySeat kSeats[kSeatCount] = {
    {{-22, 410}, 1, {50, 358}, 56, {140, 363}, HAlign::Left, {135, 330}},
    {{838, 410}, 1, {1079, 358}, 56, {940, 363}, HAlign::Left, {940, 330}},
    {{358.5, 10}, 1.2f, {322, 109}, 68, {264, 170}, HAlign::Center, {315, 15}},
};

/// A bar whose picture is its right half.
void AddBar(Node* table, std::string_view half, float y, float anchorY) {
    // The mirrored half is anchored by its right edge and the plain one by its left, so both meet
    // at x 568. An anchorY of 0 puts the bar's bottom on y, and 1 puts its top there.
    AddTo(table, Picture(half)).At(568, y, {1, anchorY}).FlipX().Z(1);
    AddTo(table, Picture(half)).At(568, y, {0, anchorY}).Z(1);
}

void AddBaseUI(Node* table) {
    AddBar(table, "SmallImg/bkgTop002.png", 533, 0);
    AddBar(table, "SmallImg/bkgTop01.png", 640, 1);
    AddTo(table, Picture("ImgTxt/imgTxtGameNum.png")).At(568, 613).Z(5);

    // Each side coin is a child of its frame and is placed from the frame's corner. The own coin
    // further down is placed on the table itself.
    Sprite* left = AddTo(table, Picture("SmallImg/bkg_pic_left.png")).CornerAt(10, 318).Z(2);
    AddTo(left, Picture(kCoin)).At(103, 15).Scale(0.6f);
    Sprite* right = AddTo(table, Picture("SmallImg/bkg_pic_left.png")).CornerAt(878, 318).FlipX().Z(2);
    AddTo(right, Picture(kCoin)).At(44, 15).Scale(0.6f);
    AddTo(table, Picture("SmallImg/bkg_pic_self01.png")).CornerAt(272, 59).Z(2);
    AddTo(table, Picture(kCoin)).At(295, 30).Scale(0.7f).Z(4);
}

void initInfo(Node* table, const CZunJoinHis& player, const HistorySeat& seat) {
    AddTo(table, RoundAvatar::create(GetImgRes(player.headIcon), seat.avatarSide)).At(seat.avatar).Z(30);
    AddTo(table, BoxedText(player.nickname, 20, {120, 30}, seat.nicknameAlignment))
        .CornerAt(seat.nickname.x, seat.nickname.y)
        .Z(3);
    AddTo(table, PlainText(GavoNumTransfer(player.chips), 20, kChipsInk)).CornerAt(seat.chips.x, seat.chips.y).Z(3);
}

// The tournament flag goes first, so such a round needs no board entry. An unknown board, or a
// kind not listed here, gives an empty text, and the VIP kinds share the names of the ordinary
// ones.
std::string_view KindOfTable(const CZunJoinHis& player) {
    if (player.flags.Has(JoinFlag::Tournament)) return "锦标赛";
    const CZnBoardItm* level = g_pDTMng->GetBoardInI(player.kindId);
    if (!level) return {};
    switch (level->treat) {
        case CZnBrdType::Standard:
        case CZnBrdType::StandardVip: return "标准";
        case CZnBrdType::Blood:
        case CZnBrdType::BloodVip: return "血战";
    }
    return {};
}

// Table number, ante and kind are stored with each player's record, so the own one is enough.
void AddBaseInfo(Node* table, const CZunJoinHis& own) {
    AddTo(table, PlainText(KindOfTable(own), 20)).CornerAt(460, 563).Z(10);
    AddTo(table, PlainText(Format("房间ID:%d", own.tableId), 20)).CornerAt(553, 563).Z(10);
    AddTo(table, PlainText(Format("底注:%d", own.ante), 20)).CornerAt(513, 538).Z(10);
}

std::string_view ResultPicture(int score) {
    if (score == 0) return "ImgTxt/Bkg_Draw.png";
    return score > 0 ? "ImgTxt/Bkg_Win.png" : "ImgTxt/Bkg_lose.png";
}

}  // namespace

Sprite* DrawRound(const RoundHistory& round) {
    Sprite* table = Picture("BigBkg/bkg_play001.png");
    AddBaseUI(table);
    // The seat's value is also its index in kSeats, so the enum and the rows of that table must
    // keep the same order.
    for (const CZnSeatId id : {CZnSeatId::Left, CZnSeatId::Right, CZnSeatId::Bottom}) {
        const HistorySeat& seat = kSeats[static_cast<size_t>(id)];
        const bool own = id == CZnSeatId::Bottom;
        // Left and bottom share the left layout. Only the bottom hand is own, which moves its
        // discards beside the rows.
        auto* hand = id == CZnSeatId::Right ? CZunLyrPokerHis::createB() : CZunLyrPokerHis::createA(own);
        AddTo(table, hand).At(seat.hand).Scale(seat.handScale).Z(20);

        const CZunJoinHis* player = FindBy(round, &CZunJoinHis::seat, id);
        // An empty seat keeps its bare hand panel, but gets no cards, avatar, name or chips.
        if (!player) continue;
        // Cards before scores: the scores' marks use what this call works out about Fantasy Land.
        hand->AddPokerDTToUI(*player);
        hand->AddScoreToUI(*player);
        initInfo(table, *player, seat);
        // From here on only the own seat counts. If the own record is absent, the picture has
        // neither a result nor the table's details.
        if (!own) continue;
        AddTo(table, Picture(ResultPicture(player->score))).At(568, 420).Z(10);
        AddBaseInfo(table, *player);
    }
    return table;
}
