/*
 * Checks how rich text is split into runs, wrapped, aligned and coloured, and how the banner rolls
 * its tips over the stage. The text tests compare the world bounds of the labels and expression
 * pictures that were actually laid out, mostly by matching the edges of neighbours. The banner
 * tests replace the tips in `g_TableMng`, then wait for texts to come and go.
 */
#include "GavoCtrl/text/FaceIcon.h"
#include "config/TableMng.h"
#include "stage/Banner.h"
#include "tests/ui/UiTest.h"

namespace {

using Text = UiTest;

// A part of the label's text is enough: "一" finds the label "一一一" and gives the bounds of the
// whole. Missing text gives an empty rectangle, so the comparison fails instead of the test
// crashing.
Rect BoundsOf(std::string_view text) {
    const Label* label = drive::FindLabel(text);
    return label ? label->worldBounds() : Rect();
}

TEST_F(Text, ALineHoldsItsRunsAndExpressionsSideBySide) {
    // Four runs come of this: plain text, the picture for #3#, the literal #15# and a red 右. Where
    // one ends the next must begin.
    const CZunText* text = PushBlankScreen()->Add(RichText("左#3##15#{0xFF0000右}", 20)).At(100, 100);

    const auto faces = drive::FindPictures("imgExpression");
    ASSERT_EQ(faces.size(), 1U);
    EXPECT_EQ(faces[0]->texture()->name(), "ImgExpre/imgExpression03.png");
    EXPECT_EQ(faces[0]->worldBounds().origin, Point(BoundsOf("左").right(), 100));
    // There is no expression 15: its number stands as it was written.
    EXPECT_EQ(BoundsOf("#15#").left(), faces[0]->worldBounds().right());
    EXPECT_EQ(BoundsOf("右").left(), BoundsOf("#15#").right());
    EXPECT_EQ(BoundsOf("右").right(), text->worldBounds().right());
    EXPECT_EQ(drive::FindLabel("右")->color(), color::kRed);
}

TEST_F(Text, WrappedLinesAreAlignedAndThoseThatDoNotFitDropped) {
    CZunText* text = PushBlankScreen()->Add(CZunText::create());

    // The box of 100 x 60 holds two lines at size 20, so the third is dropped. The top of the
    // first line is at the box's upper edge, 60.
    text->SetMulRichTextW("一一一\n二\n三", 20, {100, 60}, HAlign::Left, VAlign::Top, color::kWhite);
    EXPECT_THAT(drive::Texts(), ElementsAre("一一一", "二"));
    EXPECT_FLOAT_EQ(BoundsOf("一").top(), 60);

    // No size is given here, so the box of 100 x 60 stays in force: the right edge is still 100
    // and the last line that fits stands on 0.
    text->SetMulRichTextW("一一一\n二\n三", 20, HAlign::Right, VAlign::Bottom, color::kWhite);
    EXPECT_NEAR(BoundsOf("二").bottom(), 0, 0.01);
    EXPECT_FLOAT_EQ(BoundsOf("二").right(), 100);
}

TEST_F(Text, ACaptionInSeveralColoursIsCentredAsAWhole) {
    PushBlankScreen()->Add(Button({200, 60})).Caption("一{0xFF0000二二二}");
    EXPECT_EQ(BoundsOf("一").right(), BoundsOf("二").left());
    EXPECT_EQ(BoundsOf("一").united(BoundsOf("二")).center(), Point(100, 30));
}

TEST_F(Text, AnAnchoredLineIsAlignedAsOneAlongAndRunByRunAcross) {
    CZunText* text = PushBlankScreen()->Add(CZunText::create()).At(300, 300);
    text->SetStrokeTxtW("一#3#{0xFF0000二二}", 20, 2, color::kWhite, color::kOutline, HAlign::Center, VAlign::Top);

    const auto faces = drive::FindPictures("imgExpression");
    ASSERT_EQ(faces.size(), 1U);
    const Rect face = faces[0]->worldBounds();
    ASSERT_GT(face.size.height, BoundsOf("一").size.height) << "the case needs runs of different heights";
    EXPECT_FLOAT_EQ(BoundsOf("一").right(), face.left());
    EXPECT_FLOAT_EQ(face.right(), BoundsOf("二二").left());
    // The line as a whole is centred on x = 300, so its left and right ends add up to 2 * 300.
    EXPECT_FLOAT_EQ(BoundsOf("一").left() + BoundsOf("二二").right(), 600);
    for (const Rect run : {BoundsOf("一"), face, BoundsOf("二二")}) EXPECT_FLOAT_EQ(run.top(), 300);
}

TEST_F(Text, NewTextKeepsTheForm) {
    CZunLayer* screen = PushBlankScreen();
    CZunText* plain = screen->Add(PlainText("一", 20)).At(100, 100);
    CZunText* outlined = screen->Add(OutlinedText("二", 20, color::kGold)).CenterAt(300, 100);
    const Size size = plain->size();

    // Plain text does not read the colour braces: they appear as written, with the 7 filled in.
    // The size stays as it was although the text is longer.
    plain->SetValueW("{0xFF0000%d}", 7);
    outlined->SetTextValueW("三三三");

    EXPECT_THAT(drive::Texts(), ElementsAre("{0xFF00007}", "三三三"));
    EXPECT_EQ(plain->size(), size);
    EXPECT_EQ(BoundsOf("三").center(), Point(300, 100));
    EXPECT_EQ(drive::FindLabel("三")->color(), color::kGold);
}

TEST_F(Text, TheBannerCyclesThroughTheTipsAndRestarts) {
    g_TableMng->tips = {"甲", "乙<font color=!!#FF0000!!>红</font>", "丙"};
    g_stage->ShowRollText(true);
    const auto enters = [this](std::string_view text) {
        // A text whose left edge is beyond 790 has only just come in at the right end of the
        // strip, so this tells a fresh entry from a text already rolling.
        return Until([text] { return Shows(text) && BoundsOf(text).left() > 790; }, 12);
    };

    Await("甲");
    for (const char* next : {"乙", "丙", "甲"}) ASSERT_TRUE(enters(next)) << next;

    g_TableMng->tips.insert(g_TableMng->tips.begin(), "急");
    Await([] { return !Shows("丙"); });
    Frame();
    // 甲 was the last to enter, so 乙 would be next. After the reset the roll starts again from the
    // front of the list, where 急 now stands.
    g_stage->ResetRoll();
    Await([] { return Shows("急") || Shows("乙"); });
    EXPECT_TRUE(Shows("急"));
}

TEST_F(Text, OverTheTablesTheBannerRollsOnlyAnAnnouncementAndThatOnce) {
    g_TableMng->tips = {"甲"};
    g_stage->ShowRollText(true);
    Await("甲");
    PushScreen<CZunLayer>(StageTag::Tables);
    Await([] { return drive::Texts().empty(); });

    g_TableMng->tips.insert(g_TableMng->tips.begin(), "急");
    g_stage->ResetRoll();
    Await("急");
    Await([] { return !Shows("急"); });
    // The announcement does not come round again, and the ordinary tip stays away too while the
    // tables are open.
    EXPECT_FALSE(Until([] { return !drive::Texts().empty(); }, 3));
}

TEST_F(Text, AfterTheTablesTheBannerGoesOnWithTheTipThatTheyCut) {
    g_TableMng->tips = {"甲", "乙", "丙"};
    g_stage->ShowRollText(true);
    Await("乙");
    // Waits until 乙 rolls alone, so that it is the tip that the tables cut.
    Await([] { return !Shows("甲"); });
    CZunLayer* tables = PushScreen<CZunLayer>(StageTag::Tables);
    Await([] { return drive::Texts().empty(); });

    tables->removeFromParent();
    Await([] { return !drive::Texts().empty(); });
    EXPECT_TRUE(Shows("乙"));
    EXPECT_FALSE(Shows("甲"));
}

TEST_F(Text, TheBannerDrawsOnlyInsideItsStrip) {
    PushBlankScreen()->Add(engine::create<engine::ColorBox>(kDesignSize, color::kGreen));
    g_TableMng->tips.clear();
    g_stage->ShowRollText(true);
    Wait(0.1f);
    EXPECT_EQ(Capture().colorAt(568, 620), color::kGreen) << "without tips there is no strip";

    // The text is long enough to reach across the whole strip, and the wait gives it time to roll
    // in.
    g_TableMng->tips = {std::string(200, 'W')};
    Wait(6);
    const engine::Image image = Capture();
    // The strip's sides lie between 316 and 320 and between 816 and 820, and its lower edge above
    // y = 605. Outside them the green beneath must show unchanged.
    for (const int x : {320, 816}) EXPECT_NE(image.colorAt(x, 620), color::kGreen);
    for (const int x : {316, 820}) EXPECT_EQ(image.colorAt(x, 620), color::kGreen);
    EXPECT_EQ(image.colorAt(568, 605), color::kGreen);
}

}  // namespace
