/*
 * Draws the parts of a player card that take no input and works out how full the experience bar
 * is. The panels are handed the card layer, put their pictures and texts at fixed places on it and
 * keep no pointer to them, so calling one twice draws it twice. Percentages come from PercentOf,
 * which bounds them, and ExperienceBar turns them into a width.
 */
#include "screens/lobby/profile/CardPanels.h"

#include "config/Lookups.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Progress.h"
#include "model/player/CardPictures.h"
#include "screens/Screen.h"

namespace {

constexpr Size kBarSize{300, 20};
constexpr Point kBarStart{712, 458};

}  // namespace

Sprite* FullCard(const CZnCard& card, float scale) {
    const std::string file = card.IsValid() ? GetCardFace(card.suit, card.rank) : GetCrdBkgA();
    // The size is set outright, whatever the picture measures, so faces and backs match: a scale
    // of 0.75 gives 54 by 72.
    return Describe(Picture(file)).Stretch(Size(72, 96) * scale);
}

float PercentOf(int64_t part, int64_t whole) {
    // The divisor is at least 1, so a whole of 0 is harmless, and converting to float before the
    // division keeps the fraction. 30 of 120 gives 25, 150 of 120 is cut to 100 and a negative
    // part gives 0.
    return std::clamp(100 * static_cast<float>(part) / static_cast<float>(std::max<int64_t>(whole, 1)), 0.f, 100.f);
}

float PercentToNextLevel(const CZnViewDT& player) {
    // The server's level can be any number; the highest has no next one.
    const CZnLvlItm* next = player.level < INT32_MAX ? GetLvlItm(player.level + 1) : nullptr;
    // The amount to reach stands in the next level's row, so a player on level 7 is measured
    // against row 8. Without such a row the bar is full.
    return next ? PercentOf(player.experience, next->lvlUpFp) : 100;
}

void AddGrade(CZunLayer& card, int level) {
    card.Add(AddRingImg(level, 0.75f, true)).At(590, 403).Z(kPanelZ);
    card.Add(Picture("ImgTxt/text_grade0.png")).At(kBarStart.x, 494, anchor::kLeft).Z(kPanelZ);
    card.Add(Picture(JudgeGradeName(level))).At(834, 494).Z(kPanelZ);
    card.Add(Picture("ImgIcon/imgLevel.png")).At(946, 492).Z(kPanelZ);
    card.Add(AddNumImg(level, DigitStyle::Plain)).At(966, 492, anchor::kLeft).Z(kPanelZ);
}

Node* ExperienceBar(float percent) {
    Node* bar = Group(kBarSize);
    AddTo(bar, Picture("SmallImg/imgProgress01.png")).Centered().Stretch(kBarSize);
    AddTo(bar, engine::create<engine::Progress>("SmallImg/imgProgress02.png", engine::Progress::Shape::Bar))
        .Centered()
        .Stretch(kBarSize)
        ->setPercentage(percent);

    // The right end of the fill: 40 percent of 300 puts it at x 120. It stays on the bar as long
    // as the percentage is from 0 to 100.
    const Point tip(kBarSize.width * percent / 100, kBarSize.height / 2);
    auto sparks = AddTo(bar, engine::create<engine::Particles>("BuilderAnimate/level-yellow.plist")).Z(1);
    // An empty bar has no end to cover, so it gets narrowed sparks and no cap.
    if (tip.x == 0) {
        sparks.At(tip).Scale(0.3f, 1);
        return bar;
    }
    sparks.At(tip - Point(8, 0));
    Sprite* cap = AddTo(bar, Picture("SmallImg/imgProgress03.png")).At(tip, anchor::kRight);
    // The cap hangs leftwards from the tip and would stick out of the bar when the fill is shorter
    // than the cap. It is squeezed to fit: a cap 20 wide with the tip at 5 is scaled to 0.25.
    cap->setScaleX(std::min(tip.x / cap->width(), 1.f));
    return bar;
}

void AddExperience(CZunLayer& card, float percent) {
    card.Add(ExperienceBar(percent)).At(kBarStart, anchor::kLeft).Z(kPanelZ);
}

void AddLevelReward(CZunLayer& card, int level) {
    // The reward is read from the current level's row, not the next one's; a level without a row
    // shows 0.
    const CZnLvlItm* row = GetLvlItm(level);
    const std::string line = "升级后将获得" + GavoNumTransfer(row ? row->award : 0) + "游戏币奖励";
    card.Add(PlainText(line, 22)).At(kBarStart.x + kBarSize.width / 2, 424).Z(kPanelZ);
}

void AddStatistics(CZunLayer& card, const CZnViewDT& player, std::optional<int> gamesToday) {
    const auto times = [](int count) { return Format("%d次", count); };
    std::vector<std::pair<std::string_view, std::string>> rows{{"梦幻大陆次数:", times(player.fantasyCount)},
                                                               {"连续梦幻次数:", times(player.fantasyStreak)}};
    if (gamesToday) rows.emplace_back("今日非比赛局:", times(*gamesToday));
    rows.emplace_back("总共牌局数量:", times(player.gamesPlayed));
    rows.emplace_back("单局最高盈利:", GavoNumTransfer(player.bestWin));

    Sprite* plate = card.Add(Picture("SmallImg/bkg_message.png")).CornerAt(104, 112).Z(kPanelZ);
    // With 8 left free at the top and bottom, the rows share the rest evenly, whether there are
    // four or five. On a plate 216 high, five rows are 40 apart and the first is centred at 188.
    const float pitch = (plate->height() - 16) / static_cast<float>(rows.size());
    float y = plate->height() - 8 - pitch / 2;
    for (const auto& [label, value] : rows) {
        AddTo(plate, OutlinedText(label, 24, color::kSkyBlue)).At(16, y, anchor::kLeft);
        AddTo(plate, OutlinedText(value, 24)).At(plate->width() - 16, y, anchor::kRight);
        y -= pitch;
    }
}

void TitleBracelet(CZunLayer& card, std::span<const int32_t, 3> counts) {
    constexpr std::array<std::pair<Point, float>, 3> kSparkles{{{{12, 44}, 0.8f}, {{48, 12}, 0.6f}, {{80, 42}, 0.7f}}};
    Sprite* plate = card.Add(Picture("SmallImg/bkg_playBracelet01.png")).CornerAt(444, 112).Z(kPanelZ);
    for (int i = 0; i < std::ssize(counts); ++i) {
        // The rows come to 164, 101 and 38, while the picture names count from 1.
        const int y = 164 - 63 * i;
        Sprite* bracelet = AddTo(plate, Picture(Format("ImgIcon/bkg_bracelet0%d.png", i + 1))).At(62, y);
        for (const auto& [place, seconds] : kSparkles) {
            NtfRunFadeOutIn(AddTo(bracelet, Picture("ImgAnim/A_playDream_texiao1.png")).At(place).Scale(0.7f), seconds);
        }
        AddTo(plate, ItemCount(counts[i], 0.85f)).At(202, y, anchor::kLeft);
    }
}

void AddCard(CZunLayer& card, std::span<const CZnCard, kPlacedCardCount> hand) {
    card.Add(Picture("SmallImg/bkg_Largest_Card.png")).At(887, 185).Z(kPanelZ);
    card.Add(Picture("ImgTxt/imgLargCard.png")).At(887, 331).Z(kPanelZ);
    int y = 260;
    // The hand is stored as one run of cards: three for the top row, then five and five. All rows
    // start at the same left edge, 53 apart per card.
    for (const auto row : {hand.subspan(0, 3), hand.subspan(3, 5), hand.subspan(8, 5)}) {
        for (size_t slot = 0; slot < row.size(); ++slot) {
            card.Add(FullCard(row[slot], 0.75f)).At(card.width() - 355 + 53 * static_cast<float>(slot), y).Z(kPanelZ);
        }
        y -= 75;
    }
}
