/*
 * Lays out the lucky draw in a single pass of init: the rules and the two knife choices in a
 * column on the left, the tiles under their leaf in the middle, the purchase plates and the two
 * large buttons on the right. The helpers return a placed button, so the caller finishes it with a
 * position or a tag. The one state kept here is the chosen knife, which changes when a knife
 * button is clicked.
 */
#include "screens/shop/rewards/LuckyDraw.h"

#include "screens/Screen.h"

namespace {

constexpr int kGavoKnifeTag = 1000;
constexpr int kSmallKnifeTag = 1001;

}  // namespace

CZunLyrCutGavo* CZunLyrCutGavo::create() {
    return OpenScreen<CZunLyrCutGavo>(StageTag::LuckyDraw);
}

bool CZunLyrCutGavo::init() {
    Add(Picture("BigBkg/bkg_General.png")).Centered();
    Add(Button("BtnImg/GongYong_fanhui.png", "BtnImg/GongYong_fanhui1.png"))
        .At(16, 564)
        .OnClose({this, &CZunLyrCutGavo::Close});
    AddRules();
    AddButtons();
    OnShowPine();
    return true;
}

void CZunLyrCutGavo::AddRules() {
    constexpr float kMiddle = 175;
    Add(Picture("SmallImg/bkgLuckyDrawRules.png")).At(kMiddle, 288);
    Add(Picture("SmallImg/CutGavo_Text01.png")).At(kMiddle + 30, 592);
    Add(PlainText("规则说明", 30)).At(kMiddle, 520);
    for (const int y : {492, 378}) Add(Picture("SmallImg/CutGavo_line.png")).At(kMiddle, y);
    Add(PlainText("使用Gavo刀或小刀削Gavo，\n转动停下来的地方就是您\n的奖品哦~", 20)).At(kMiddle, 435);
    Add(Picture("SmallImg/CutGavo_Text02.png")).At(kMiddle, 346);
    // Our font sets this label wider than the other, so its button is wider too.
    AddKnife("Gavo刀：XX个", {52, 262, 260, 50}).Tag(kGavoKnifeTag);
    AddKnife("小刀：XX个", {52, 204, 217, 50}).Tag(kSmallKnifeTag);
    AddPlate("削一次").CenterAt(kMiddle, 146);
    AddPlate("削十次(必出大奖)").CenterAt(kMiddle, 68);
}

// The button has a size but no picture of its own; its look comes from the check image and label
// added to it. Both knives report to the same Choice, which is handed the pressed button itself.
Placed<CZunButton> CZunLyrCutGavo::AddKnife(std::string_view label, Rect area) {
    CZunButton* knife =
        Add(Button(area.size)).At(area.origin).OnClick([this](CZunButton* pressed) { knife_.Choose(pressed); });
    knife->AddCheckImg("BtnImg/Btm_select.png", "BtnImg/Btm_select01.png");
    knife->AddCheckLabelW(label, 30, color::kWhite);
    return Describe(knife);
}

void CZunLyrCutGavo::AddButtons() {
    constexpr float kMiddle = 975;
    AddPlate("购买Gavo刀").CenterAt(kMiddle, 520);
    Add(Picture("SmallImg/CutGavo_05.png")).At(kMiddle + 88, 554);
    Add(PlainText("大奖翻倍", 15)).At(kMiddle + 88, 554);
    AddPlate("购买小刀").CenterAt(kMiddle, 440);
    // Only the first entry spells out std::pair; the list takes its element type from it, so that
    // one must stay explicit.
    for (const auto& [label, y] : {std::pair{"开始", 290}, {"结束", 112}}) {
        Add(Button("SmallImg/CutGavo_07.png", "SmallImg/CutGavo_06.png"))
            .CenterAt(kMiddle, y)
            .Caption(label, 50)
            .OnTap(NtfPlayDefBtnSnd);
    }
}

// The position is left open because both columns use this plate, each around its own middle.
Placed<CZunButton> CZunLyrCutGavo::AddPlate(std::string_view label) {
    return Add(Button("BtnImg/J1_paizhuoButton02.png", "BtnImg/J1_paizhuoButton01.png"))
        .Caption(label, 26)
        .OnTap(NtfPlayDefBtnSnd);
}

void CZunLyrCutGavo::OnShowPine() {
    struct Row {
        int tiles;
        Point first;
    };
    // Tiles in a row stand 80 apart, so each first x is picked to keep the row centred: four from
    // 458 end at 698, middle 578; six from 375 end at 775, middle 575. A changed tile count needs
    // a new first x.
    constexpr Row kRows[] = {{4, {458, 378}}, {5, {418, 309}}, {6, {375, 240}},
                             {5, {418, 171}}, {4, {455, 106}}, {3, {495, 39}}};
    Add(Picture("SmallImg/CutGavo_leaf.png")).At(568, 540).Z(100);
    for (const auto& [tiles, first] : kRows) {
        for (int i = 0; i < tiles; ++i) Add(Picture("SmallImg/CutGavo_04.png")).At(first + Point(80 * i, 0)).Z(50);
    }
}
