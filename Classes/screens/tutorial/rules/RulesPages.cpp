/*
 * Fills each rules page with its pictures, either through the shared scrolling list or directly on
 * the page. A page leaves its parent within its own exit call, so the viewer finds no child with
 * that page's tag right afterwards.
 */
#include "screens/tutorial/rules/RulesPages.h"

#include "GavoCtrl/scroll/View.h"
#include "screens/Screen.h"

RulesPage::RulesPage() {
    setSize(kSize);
    SetBlocked(false);
}

void RulesPage::NtfExitScene() {
    CZunLayer::NtfExitScene();
    removeFromParent();
}

void RulesPage::AddList(std::initializer_list<std::string_view> pictures, float bottom) {
    // The list gives up at the top what it is raised by at the bottom: with a bottom of 48 it is
    // 427 points high and still ends at the page's upper edge, 475.
    CZunView* list = Add(CZunView::create({kSize.width, kSize.height - bottom})).At(0, bottom);
    for (std::string_view picture : pictures) list->AddViewCell(CZunCell::create(picture));
    list->NtfLayoutCell2();
}

bool CZunLyrPlayType::init() {
    AddList({"BigBkg/wfjs01.png", "BigBkg/wfjs02.png", "BigBkg/wfjs03.png"});
    return true;
}

bool CZunLyrCardType::init() {
    Add(Picture("BigBkg/pxjs.png")).CornerAt(0, 20);
    return true;
}

bool CZunLyrAddScore::init() {
    constexpr float kFootHeight = 48;
    constexpr Point kFoot{kSize.width / 2, kFootHeight / 2};
    AddList({"BigBkg/pxjf01.png", "BigBkg/pxjf02.png"}, kFootHeight);
    Add(Picture("SmallImg/img_playset_text01.png")).At(kFoot, anchor::kBottom);
    Add(Picture("SmallImg/img_playset_text01.png")).At(kFoot, anchor::kTop).FlipY();
    Add(PlainText("单道获胜得1分基础分；三道全胜得3分全胜分；摆出以上牌型将获得特殊牌型分。", 20)).At(kFoot).Z(1);
    return true;
}

bool CZunLyrGameIntroduction::init() {
    AddList({"BigBkg/jbs.png"});
    return true;
}
