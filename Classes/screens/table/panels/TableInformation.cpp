/*
 * Builds a panel of figures once, from the table as it stands in create, and does not refresh it.
 * The frame and column heads need no table; AddDetails adds the own player's totals and a row for
 * each seated player. Heads and rows both run through kColumns, which keeps the figures under
 * their heads. The panel waits above the screen until NtfEnterScene slides it down.
 */
#include "screens/table/panels/TableInformation.h"

#include "GavoUtil/Clock.h"
#include "config/Lookups.h"
#include "model/table/Table.h"
#include "screens/Screen.h"

namespace {

constexpr Point kAboveTheScreen{0, 640};
constexpr float kSlideSeconds = 0.2f;
constexpr float kOwnRowY = 323;
constexpr float kRowPitch = 96;

// Pairs a head with the function that reads its figure from a player, so a new column takes one
// entry in kColumns and no change to the code that draws.
struct Column {
    std::string_view head;
    float headX;  ///< The left end of the head, which stands over the middle of the figures.
    float x;
    int32_t (*value)(const CZunJoin&);
};

// The readers index serverValues up to 6, so it must hold at least seven values.
constexpr Column kColumns[] = {
    {"分数", 285, 308, [](const CZunJoin& join) { return join.historyValue1; }},
    {"最大牌型", 398, 441, [](const CZunJoin& join) { return join.scores.serverValues[2]; }},
    {"梦幻大陆", 530, 575, [](const CZunJoin& join) { return join.scores.serverValues[0]; }},
    {"连续梦幻", 660, 705, [](const CZunJoin& join) { return join.scores.serverValues[1]; }},
    {"胜", 803, 816, [](const CZunJoin& join) { return join.historyValue2; }},
    {"负", 883, 897, [](const CZunJoin& join) { return join.scores.serverValues[5]; }},
    {"平", 961, 975, [](const CZunJoin& join) { return join.scores.serverValues[6]; }},
};

// Takes roundValue as a start time on the clock of GetCurTM, in seconds. Without an own player, a
// start time or any time passed it gives "0". From one hour on the seconds are dropped: 3725
// seconds show 1 hour and 02 minutes, while 125 show 02 minutes and 05 seconds.
std::string TimePlayed(const CZunJoin* own) {
    if (!own || own->roundValue < 1 || GetCurTM() <= own->roundValue) return "0";
    const auto [hours, minutes, seconds] = ZnSplitTMSec(static_cast<int>(GetCurTM() - own->roundValue));
    return hours > 0 ? Format("%d小时%02d分", hours, minutes) : Format("%02d分%02d秒", minutes, seconds);
}

}  // namespace

// The table is read during this call and no pointer to it is kept, so later changes at the table
// do not reach the panel.
CZunLyrCurTableInf* CZunLyrCurTableInf::create(CZunTable* table) {
    auto* panel = engine::create<CZunLyrCurTableInf>();
    if (table) panel->AddDetails(*table);
    return panel;
}

bool CZunLyrCurTableInf::init() {
    setPosition(kAboveTheScreen);
    // The dialog's dimmer is the one every dialog has, centred and far larger than the screen, so that it covers the
    // table from edge to edge wherever the panel is in its slide.
    AddDialog("ImgIcon/imgTxtTblInf.png");
    const auto addStrip = [this](std::string_view file, float y) {
        return Add(Picture(file)).At(width() / 2, y, anchor::kBottom).Z(2);
    };
    addStrip("SmallImg/bkg_GongYong_black.png", 80);
    addStrip("SmallImg/bkg_playAward01.png", 83).FlipY();
    addStrip("SmallImg/bkg_playAward01.png", 260);
    addStrip("SmallImg/bkg_playAward02.png", 380);
    addStrip("SmallImg/imgTblInf02.png", 91);
    addStrip("SmallImg/imgTblInf02.png", 187);
    addStrip("SmallImg/imgTblInf01.png", 283);
    AddLabels();
    return true;
}

void CZunLyrCurTableInf::AddLabels() {
    static constexpr Color kHeadInk{164, 199, 255};
    const auto addHead = [this](std::string_view head, float x) {
        Add(BoxedText(head, 22, {110, 30}, HAlign::Left, VAlign::Center, kHeadInk)).CornerAt(x, 390).Z(10);
    };
    addHead("详 情", 158);
    for (const Column& column : kColumns) addHead(column.head, column.headX);
}

void CZunLyrCurTableInf::AddDetails(CZunTable& table) {
    // Null for a spectator, whose two totals then both read 0.
    const CZunJoin* own = table.GetJoinMine();
    const auto addFact = [this](std::string_view caption, std::string_view value, float x, float valueX) {
        Add(OutlinedText(caption, 32)).At(x, 443, anchor::kLowerRight).Z(10);
        Add(OutlinedText(value, 32, color::kSkyBlue)).At(valueX, 443, anchor::kLowerLeft).Z(10);
    };
    addFact("总局数:", GavoToString(own ? own->seatRound : 0), 405, 412);
    addFact("总游戏时长:", TimePlayed(own), 700, 702);

    // With the own player seated second of three, the first goes to 323 - 96 = 227, the own one to
    // 323 and the third to 131. For a spectator the three stand at 323, 227 and 131 in seating
    // order.
    float otherY = kOwnRowY;
    for (const CZunJoin* join : table.Seated()) {
        // A spectator has three others to show, and no row of his own.
        if (join != own && (own || join != table.Seated().front())) otherY -= kRowPitch;
        AddOnJoin(*join, join == own ? kOwnRowY : otherY);
    }
}

void CZunLyrCurTableInf::AddOnJoin(const CZunJoin& join, float y) {
    // An icon without a picture gives an empty name, and the plain circle stands in for it.
    const std::string picture = GetImgRes(join.headIcon);
    Add(RoundAvatar::create(picture.empty() ? "ImgIcon/bkgIconCircle01.png" : picture, 62))
        .At(182, y + 15)
        .Z(10)
        ->WithRing(join.IsRealSelf() ? RoundAvatar::kOwnRing : RoundAvatar::kRing);
    Add(PlainText(join.nickname, 16)).At(182, y - 24).Z(5);
    for (const Column& column : kColumns) {
        Add(AddNumImg(column.value(join), DigitStyle::Plain)).At(column.x, y, anchor::kBottom).Z(10);
    }
}

void CZunLyrCurTableInf::NtfEnterScene() {
    // Stops 5 units below the resting place of a panel at y 0.
    SlideIn({0, -5}, kSlideSeconds);
}

void CZunLyrCurTableInf::NtfExitScene() {
    // Goes back to the point where init put the panel.
    SlideOut(kAboveTheScreen, kSlideSeconds);
}
