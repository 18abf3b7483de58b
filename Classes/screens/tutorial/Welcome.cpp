/*
 * Shows the greeting with two ways on. One button opens the lesson; the other, like the back
 * button, goes through Skip, which opens the test if the reward is still pending.
 */
#include "screens/tutorial/Welcome.h"

#include "screens/Screen.h"
#include "screens/tutorial/lesson/Lesson.h"

CGavoHelpMain* CGavoHelpMain::create() {
    return OpenScreen<CGavoHelpMain>(StageTag::TutorialWelcome);
}

bool CGavoHelpMain::init() {
    AddFrame();
    AddTitle("ImgIcon/imgTxtNewTeach.png").Z(50);
    AddBackButton().Z(60);
    Add(Picture("NewTeach/bkgNewTeach.png")).At(568, 282).Z(2);
    Add(Picture("NewTeach/imgGirl01.png")).At(285, 55, anchor::kBottom).Z(5);
    // The light turns by 45 degrees a second, a full circle in eight, and lies behind the coins at
    // Z 5.
    Add(Picture("SmallImg/imgLightBuySucess02.png")).At(721, 251).Z(3).Run(act::forever(act::rotateBy(1, 45)));
    Add(Picture("NewTeach/imgWelcome.png")).At(721, 460).Z(5);
    Add(Picture("NewTeach/imgTxtNew01.png")).At(721, 385).Z(5);
    Add(Picture("NewTeach/imgJinBi.png")).At(721, 268).Z(5);
    Add(Picture("NewTeach/imgRed.png")).At(721, 186).Z(6);

    AddWarmButton(this, "NewTeach/btnRed01.png", "开始教学")
        .At(484, 75)
        .Z(60)
        .OnClick({this, &CGavoHelpMain::OnClickLesson});
    AddWarmButton(this, "NewTeach/btnYellow01.png", "跳过教程 开始游戏")
        .At(720, 75)
        .Z(60)
        .OnClick({this, &CGavoHelpMain::Skip});
    return true;
}

void CGavoHelpMain::OnClickLesson() {
    // The lesson is opened before this screen closes, the same order as in Skip.
    CGavoHelpTable::create();
    Close();
}
