// The stage's prompts, and a page each of text forms and of the small helpers.

#include "GavoCtrl/FlipCard.h"
#include "GavoUtil/Log.h"
#include "config/TableMng.h"
#include "model/player/CardPictures.h"
#include "screens/Screen.h"
#include "stage/prompts/Notice.h"
#include "tools/drive/BareStage.h"
#include "tools/drive/Tour.h"

namespace drive {
namespace {

// Clears the stage before pushing a new screen, so nothing from an earlier page shows through.
// Returns the screen for callers that add to it.
CZunLayer* OpenBackdrop() {
    ClearStage();
    CZunLayer* screen = PushBlankScreen();
    screen->Add(Picture("BigBkg/bkg_General.png")).Centered();
    return screen;
}

// Gives OpenPage a bare popup, with just the frame and the back button; the title and content are
// added from outside.
class FramedPage : public PopupLayer {
    bool init() override {
        AddFrame();
        AddBackButton();
        return true;
    }
};

// Returns the content layer and not the page, so whatever callers add lies above the frame at the
// same depth as the title. It starts with OpenBackdrop, so each call replaces the page before it.
CZunLayer* OpenPage(std::string_view title) {
    OpenBackdrop();
    CZunLayer* page = OpenScreen<FramedPage>(StageTag::About);
    page->Add(OutlinedText(title, 36, color::kGold)).CenterAt(568, 560).Z(5);
    CZunLayer* content = page->Add(CZunLayer::create()).Z(5).Priority(1);
    content->SetBlocked(false);
    return content;
}

void ShowPrompts(Tour& tour) {
    CZunLayer* screen = OpenBackdrop();
    // The ticker's text has to be in place before ShowRollText turns it on.
    g_TableMng->tips = {"欢迎来到<font color=!!#FFD21D!!>Gavo</font>，祝您好运连连！"};
    g_stage->ShowRollText(true);
    tour.Wait(3);
    // Braces colour part of a text: six hex digits after 0x, then the words, so here the two words
    // for the cards come out red. The prompts from here to the invitation are raised together and
    // share one picture.
    NtfShowTipsW("请布置{0xFF0000两张牌}");
    ShowRedTip("房间名不能为空");
    g_stage->ShowChampMsg(true);
    g_stage->RecvPlayInvite(1, 200, "小明");
    tour.Show("question");
    // Answers the invitation; the wait then gives the other prompts time to leave, so they are not
    // in the next picture.
    tour.Tap("忽 略");
    tour.Wait(4);

    g_stage->ShowRollText(false);
    ShowNotice("网络异常请重新登陆");
    tour.Show("error");
    tour.Tap("确定");

    NtfBeginWait("正在准备牌桌 ...");
    tour.Wait(0.2f);
    tour.Show("busy");
    // Ends the wait begun above, so that the busy sign does not cover the announcement.
    NtfEndWait();

    screen->Add(CGavoNotice::create());
    tour.Wait(1);
    tour.Show("announcement");
}

void ShowText(Tour& tour) {
    constexpr std::string_view kLong =
        "三道牌必须{0xFFD21D由弱到强}，否则就是爆牌。\n头道摆出{0x00FF00一对Q}或更大的牌，下一局进入梦幻。";
    // Each line tries another way of making text. The long one appears twice in the same 330 by
    // 130 box, first with the default alignment and then centred both ways, so the wrapping can be
    // compared.
    CZunLayer* page = OpenPage("文字");
    page->Add(PlainText("普通文字 Plain", 26)).CornerAt(140, 450);
    page->Add(OutlinedText("描边{0xFFD21D文字} Outlined", 26)).At(140, 400);
    page->Add(RichText("表情#1##7##14#和{0xFF7F00颜色}", 26)).At(140, 290);
    page->Add(WrappedText(kLong, 24, {330, 130})).At(140, 120);
    page->Add(WrappedText(kLong, 24, {330, 130}, HAlign::Center, VAlign::Center)).At(620, 120);
    // Here the text object is added and placed while empty, and gets its words, box and alignment
    // afterwards.
    page->Add(CZunText::create())
        .At(620, 440)
        ->SetRichTextW("阴影{0x00FF00文字}", 26, {330, 40}, HAlign::Right, VAlign::Center, color::kWhite);
    page->Add(GenTextStroke(color::kCream, color::kPlumOutline, "画成图片的文字", 26, 3)).At(620, 380);
    tour.Wait(0.3f);
    tour.Show("text");
}

// Adds four buttons in a row: enabled, disabled, one with a moving light, and a check box.
void AddButtons(CZunLayer* page) {
    // Makes a new button on each call, because the row needs two separate ones with the same
    // pictures.
    const auto plain = [] {
        return Button("BtnImg/btn_friend01.png", "BtnImg/btn_friend02.png", "BtnImg/btn_friend03.png");
    };
    page->Add(plain()).At(130, 440).Caption("按 钮");
    page->Add(plain()).At(305, 440).Caption("停 用", 24, color::kDisabledOutline).Enabled(false);
    CZunButton* lit =
        page->Add(Button("BtnImg/btnActivity.png")).At(480, 438).Caption("流 光", 24, color::kOrangeOutline);
    lit->Add(NtfAddMaskLight4("ImgIcon/img_LittleBtn_mask.png", "ImgIcon/img_LittleBtn_Light.png", 1)).Centered().Z(5);
    CZunButton* check = page->Add(Button({200, 50})).At(680, 438);
    check->AddCheckImg("BtnImg/btn_Select01.png", "BtnImg/btn_Select02.png");
    check->AddCheckLabelW("复选框", 24, color::kWhite);
    // Selected last, once the check box has its pictures and label.
    check->NtfSelected();
}

void ShowHelpers(Tour& tour) {
    CZunLayer* page = OpenPage("控件");
    AddButtons(page);

    page->Add(AddNumImg(12345, DigitStyle::Coins)).At(130, 370);
    page->Add(AddTimeImg("05:30", DigitStyle::Plain)).At(290, 370);
    page->Add(Digits("+12", DigitStyle::Gain)).At(450, 370);
    page->Add(ItemCount(3, 0.6f)).At(650, 370);

    page->Add(RoundAvatar::create("ImgHead/head02.png", 110)->WithRing(RoundAvatar::kOwnRing)).At(190, 270);
    page->Add(AddRingImg(5, 0.8f, true)).At(290, 210);
    // Has the same 95 as the grade picture below, while the ring before it shows a low value, 5.
    page->Add(AddRingImg(95, 0.8f, true)).At(450, 210);
    page->Add(Picture(JudgeGradeName(95))).At(700, 270);
    GavoGraySprite(page->Add(Picture("ImgHead/head01.png")).At(880, 270).Scale(0.8f));

    // Places each card at the same height and returns it, so the caller can start a turn on it.
    // The spade is left as created, the heart and the diamond are each opened by a different
    // method.
    const auto addCard = [page](float x, CCrdGrp suit, CCrdNum rank) -> CZunOrbitImg* {
        return page->Add(CZunOrbitImg::create(GetNomalCardFace(suit, rank), "SmallImg/bkg_playboard01.png")).At(x, 125);
    };
    addCard(180, CCrdGrp::Spade, kAce);
    addCard(300, CCrdGrp::Heart, kKing)->openCard(0.9f);
    addCard(420, CCrdGrp::Diamond, kQueen)->openInCard(true);
    tour.Wait(0.3f);
    tour.Show("helpers");
}

void ShowConsole(Tour& tour) {
    OpenBackdrop();
    // Writes the lines before the console opens, so it has something to list; the frame in between
    // lets them be handled. The %d is replaced inside the coloured part.
    for (int line = 1; line <= 3; ++line) ZunDebugLogA(CZnLogLvl::Info, "第{0x00FF00%d}行调试信息", line);
    tour.Frame();
    g_stage->NtfShowDebug();
    tour.Show("open");
}

const TourStop kPrompts("prompts", ShowPrompts);
// The two pages share one stop and could run in either order, since each clears the stage for
// itself.
const TourStop kToolkit("toolkit", [](Tour& tour) {
    ShowText(tour);
    ShowHelpers(tour);
});
// The console depends on the log layer, which is a launch switch, so it is set in the options and
// not in the script.
const TourStop kConsole("debug-console", ShowConsole,
                        [](Options& options) { options.launch.switches.logLayer = true; });

}  // namespace
}  // namespace drive
