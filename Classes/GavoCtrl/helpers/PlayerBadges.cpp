#include "GavoCtrl/helpers/PlayerBadges.h"

#include <algorithm>
#include <array>

#include "GavoCtrl/Fittings.h"
#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoUtil/text/Format.h"

namespace {

constexpr std::array kLastLevelOfGrade = {10, 20, 40, 60, 70, 80, 90};
constexpr int kFirstStarredGrade = 3;

constexpr Sparkle kSparkles[] = {{{0, 97}, 0.8f}, {{5, 7}, 0.6f}, {{90, 17}, 0.7f}};

/// 1 to 8.
int GradeOf(int level) {
    return 1 + static_cast<int>(std::ranges::count_if(kLastLevelOfGrade, [level](int last) { return level > last; }));
}

}  // namespace

std::string JudgeGradeName(int level) {
    return Format("ImgTxt/text_grade0%d.png", GradeOf(level));
}

Node* AddRingImg(int level, float scale, bool sparkle) {
    const int grade = GradeOf(level);
    Node* badge = Describe(Group({146, 153})).Scale(scale);
    const Sprite* ring = AddTo(badge, Picture(Format("ImgIcon/ring_grade0%d.png", grade))).CornerAt(0, 0).Z(30);
    if (grade < kFirstStarredGrade) return badge;

    AddTo(badge, Picture("ImgIcon/bkg_star08.png")).At(ring->width() / 2 + 20, 25, anchor::kBottom).Z(20);
    if (sparkle) AddSparkles(badge, kSparkles, 1.2f, 40);
    return badge;
}

std::string GetXingBieImg(AccountFlags flags) {
    return flags.Has(CAcf::Male) ? "SmallImg/GongYong_xingbieManImage.png" : "SmallImg/GongYong_xingbieWomenImage.png";
}
