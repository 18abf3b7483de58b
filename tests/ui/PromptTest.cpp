/*
 * Checks the message box, tips, busy indicators and the announcement page, mainly for which
 * touches they hold back and what remains once they close. A probe on the screen below notes the
 * touches that get through. The message box is shared, so a second prompt reuses it while it is
 * open but needs a new one while it is closing. Several tests wait for an animation or a time-out
 * before checking.
 */
#include "config/records/TextRecords.h"
#include "platform/web/WebView.h"
#include "protocol/wire/AccountRequests.h"
#include "stage/prompts/Notice.h"
#include "tests/ui/UiTest.h"
#include "tools/drive/Settling.h"

namespace {

class Prompts : public UiTest {
protected:
    // Priority 1 puts the probe behind the prompts, so it hears just what they let through.
    Prompts() { AddProbe(screen_, "screen").Priority(1); }

    CZunLayer* screen_ = PushBlankScreen();
};

TEST_F(Prompts, TheBoxShakesAtATouchOutsideAndLetsNothingThrough) {
    // The weak pointer turns null once the box is gone, which the last check relies on.
    const Weak<CZunMessageBox> box = ShowQuestion("问题", {"是", Note("yes")}, {"否"});
    const Point rest = box->position();

    Tap(kOnProbe);
    EXPECT_TRUE(Until([&] { return box->position() != rest; }, 1));
    Await([&] { return drive::IsStill(*box); });  // the shake is over
    EXPECT_EQ(box->position(), rest);
    Tap("问题");
    EXPECT_THAT(Heard(), IsEmpty());

    Tap("是");
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), ElementsAre("yes", "screen"));
    EXPECT_EQ(box.get(), nullptr);
}

TEST_F(Prompts, ASecondPromptTakesOverTheBox) {
    const CZunMessageBox* first = ShowQuestion("一", {"左", Note("left")}, {"右"});
    // The same box is reused, and nothing of the first question stays, neither its text nor its
    // buttons.
    EXPECT_EQ(ShowNotice("二"), first);
    EXPECT_THAT(drive::Texts(), ElementsAre("二", "确定"));
}

TEST_F(Prompts, APromptRaisedAsTheBoxClosesGetsANewBox) {
    ShowNotice("一", {"下一步", [] { ShowNotice("二"); }});
    Tap("下一步");
    EXPECT_THAT(drive::Texts(), ElementsAre("二", "确定"));

    FindScreen<CZunMessageBox>(StageTag::MessageBox)->Callfunc(BoxButton::Middle);
    // Raised while the old box is still on its way out. The new prompt must not vanish along with
    // it.
    g_stage->ShowNetErMsg();
    Await([] { return !Shows("二"); });  // the old box has gone
    EXPECT_THAT(drive::Texts(), ElementsAre("网络异常请重新登陆", "确定"));
}

TEST_F(Prompts, OutsideTextIsNeverAFormat) {
    g_stage->RecvVerError({.text = "%n%s<%s%s"}, 1000);
    // The server's text gets its first two %s replaced. The third and the %n have to come out as
    // plain characters.
    EXPECT_TRUE(Shows("%n" + GetVerStr(GetSvrVer()) + "<1.0.0.0%s"));
    g_stage->RecvPlayInvite(7, 200, "%s%n");
    EXPECT_TRUE(Shows("%s%n邀请您进入底注为200的房间，是否接受？"));
}

TEST_F(Prompts, TheTutorialIsNotInterruptedByInvitations) {
    PushScreen<CZunLayer>(StageTag::TutorialLesson);
    g_stage->RecvPlayInvite(7, 200, "小明");
    EXPECT_FALSE(IsOpen(StageTag::MessageBox));
}

TEST_F(Prompts, OnlyTheFirstReportOfALoginGoesBackToTheTable) {
    EXPECT_TRUE(g_stage->AutoBackToTable());
    EXPECT_TRUE(Shows("正在返回牌桌"));
    Wait(5.3f);
    EXPECT_FALSE(Shows("正在返回牌桌"));
    EXPECT_FALSE(g_stage->AutoBackToTable());

    NtfBeginWait("登录中");
    g_stage->RecvWaitMsg(5, 120);
    EXPECT_TRUE(Shows("共120人在排队 您目前排在第5"));
    Tap("确定");
    // The queue message starts a new login, so the next report counts as the first again.
    EXPECT_TRUE(g_stage->AutoBackToTable());
}

TEST_F(Prompts, TipsStackUpwardsAndGoInTheirOwnTime) {
    NtfShowTipsW("短", 1);
    NtfShowTipsA("三秒", 10);
    NtfShowTipsW("长", 10);
    // Each new tip sits 32 points above the one before: 554, 522, 490.
    for (const auto& [text, y] : {std::pair{"短", 554}, {"三秒", 522}, {"长", 490}}) {
        EXPECT_EQ(drive::FindLabel(text)->worldBounds().bottom(), y) << text;
    }
    Wait(2.9f);
    EXPECT_THAT(drive::Texts(), ElementsAre("三秒", "长"));
    // By now 3.5 seconds have passed. The middle tip is gone although 10 were asked for, while the
    // last one, also given 10, stays.
    Wait(0.6f);
    EXPECT_THAT(drive::Texts(), ElementsAre("长"));
}

TEST_F(Prompts, TheBusyIndicatorSwallowsTouchesUntilItsTimeOut) {
    NtfBeginWait("一", Note("replaced"), 1);
    // The second wait replaces the text, the time limit and the callback of the first, so nothing
    // happens when the first second is over.
    NtfBeginWait("二", 2);
    Wait(1.5f);
    Tap(kOnProbe);
    EXPECT_THAT(drive::Texts(), ElementsAre("二"));
    EXPECT_THAT(Heard(), IsEmpty());
    Wait(0.5f);
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), ElementsAre("screen"));

    NtfBeginWait("三", Note("time-out"), 1);
    Wait(10);
    // With a callback, running out of time reports once but leaves the indicator up until
    // NtfEndWait() is called. A further call without an indicator does no harm.
    EXPECT_THAT(Heard(), ElementsAre("time-out"));
    EXPECT_TRUE(Shows("三"));
    NtfEndWait();
    NtfEndWait();
    EXPECT_FALSE(Shows("三"));
}

TEST_F(Prompts, EveryReportOfAPaymentEndsTheWaitAndOnlyAFailureIsShown) {
    RechargeDelegate& sdk = *g_stage;
    // Returns the texts left one frame after the report. An empty list also proves that the text
    // of the wait has gone.
    const auto textsAfter = [this](const std::function<void()>& report) {
        NtfBeginWait("支付中");
        report();
        Frame();
        return drive::Texts();
    };
    EXPECT_THAT(textsAfter([&] { sdk.requestTimeout(); }), IsEmpty());
    EXPECT_THAT(textsAfter([&] { sdk.rechargeCancel(1, "已取消"); }), IsEmpty());
    EXPECT_THAT(textsAfter([&] { sdk.rechargeResult(RechargeDelegate::Result::ServiceBusy, "", 6); }), IsEmpty());
    EXPECT_THAT(textsAfter([&] { sdk.rechargeFailed(1, "余额不足"); }), ElementsAre("余额不足", "确定"));
}

TEST_F(Prompts, APanelsIndicatorBlocksTheWholeScreen) {
    CZnWaitND* wait = screen_->Add(CZnWaitND::create({300, 300})).At(600, 200);
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), ElementsAre("screen"));
    // The panel stands away from the probe, yet its indicator holds back touches there too, until
    // its one second is over.
    wait->BeginWait("等", 1);
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), IsEmpty());
    Wait(1);
    Tap(kOnProbe);
    EXPECT_THAT(Heard(), ElementsAre("screen"));
}

TEST_F(Prompts, TheAnnouncementTakesItsPageAlongHoweverItIsClosed) {
    // The last way removes the screen that the others add their announcement to, so it has to stay
    // last.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"button", [this] { TapPicture("btn_Back01"); }},
        {"outside", [this] { Tap(Point(120, 150)); }},
        {"key", [this] { Back(); }},
        {"with its screen", [this] { screen_->removeFromParent(); }},
    };
    for (const auto& [way, close] : ways) {
        ShowNotice("旧消息");
        screen_->Add(CGavoNotice::create()).Z(1000).Priority(-1);
        // The announcement is blocked at first, and a touch made before it opens would not test
        // it.
        Await([] {
            const auto* notice = drive::Topmost<CGavoNotice>();
            return notice && !notice->IsBlocked();
        });
        Tap(kOnProbe);
        ASSERT_NE(FMLayerWebView::Current(), nullptr) << way;

        close();
        Await([] { return !drive::Topmost<CGavoNotice>() && !FMLayerWebView::Current(); });
        EXPECT_EQ(FMLayerWebView::Current(), nullptr) << way;
        // The older notice must have gone as well, not reappear from under the announcement.
        EXPECT_THAT(drive::Texts(), IsEmpty()) << way;
        EXPECT_FALSE(drive::ShowsPicture("bkgNotice")) << way;
        EXPECT_THAT(Heard(), IsEmpty()) << way;
    }
}

}  // namespace
