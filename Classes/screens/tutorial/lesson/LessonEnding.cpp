// The end of the lesson: the score, and the way to a real table.

#include "protocol/wire/AccountRequests.h"
#include "screens/Screen.h"
#include "screens/lobby/QuickStart.h"
#include "screens/tutorial/GuideBox.h"
#include "screens/tutorial/lesson/Lesson.h"
#include "screens/tutorial/lesson/LessonSeat.h"
#include "screens/tutorial/lesson/Script.h"

namespace {

enum class Side { Winner, Loser };

/// The rows' royalties and base points, the scoop bonus and the total, which fade in one after another.
Node* ScoreBoard(Side side) {
    constexpr Color kGrey{166, 166, 166};
    const bool won = side == Side::Winner;
    const auto signedText = [won](int points) { return Format("%+d", won ? points : -points); };
    const auto addPoints = [&](Node* frame, float y, int points, Color ink) {
        AddTo(frame, BoxedText(signedText(points), 18, {50, 20}, HAlign::Center, VAlign::Center, won ? ink : kGrey))
            .CornerAt(0, y);
    };

    Node* board = Group({125, 214});
    float delay = 0;
    const auto addPart = [&](Node* part, Point corner) {
        AddTo(board, part).CornerAt(corner.x, corner.y);
        NtfRunFadeIn2(part, std::exchange(delay, delay + 0.5f), 0.5f);
    };
    constexpr std::array<float, kRowCount> kRowY{142, 84, 33};
    for (size_t row = 0; row < kRowCount; ++row) {
        Node* frame = Picture("SmallImg/bkg_score_frame02.png");
        addPoints(frame, 25, lesson::kRoyalties[row], color::kYellow);
        addPoints(frame, 3, 1, color::kWhite);
        addPart(frame, {0, kRowY[row]});
    }
    Node* scoop = Picture("SmallImg/bkg_score_frame01.png");
    addPoints(scoop, 2, kScoopBonus, color::kYellow);
    addPart(scoop, {0, 0});
    Node* total = Group();
    AddNumImg2(total, won ? DigitStyle::Gain : DigitStyle::Loss, signedText(lesson::kTotalScore));
    // Our digits are wider than the frames: centred under them, the number keeps clear of the legend beside it.
    addPart(total, {(50 - total->width()) / 2, -35});
    return board;
}

/// Names the numbers of the own score board.
Node* ScoreLegend() {
    constexpr struct {
        std::string_view words;
        float y;
        bool pointsUp = false;
    } kLabels[] = {// Our tags are 34 high with their point 9 above the foot: these heights point each at its number.
                   {"NewTeach/imgScoreTotal.png", 8},
                   {"NewTeach/imgWinScore.png", 47},
                   {"NewTeach/imgScoreBase.png", 173, true},
                   {"NewTeach/imgTypeScore.png", 211}};
    Node* legend = Group();
    for (const auto& label : kLabels) {
        Node* frame = AddTo(legend, Picture("NewTeach/imgFrameScore.png")).CornerAt(0, label.y).FlipY(label.pointsUp);
        // In the middle of the tag's body, right of its point.
        AddTo(frame, Picture(label.words)).Centered({5, 0});
    }
    return legend;
}

}  // namespace

void CGavoHelpTable::AddRoundOver() {
    // Our mark is smaller than the one that a corner at (848, 396) was set for: it is centred on the opponent's rows.
    Add(Picture("BigBkg/bkg_daopei_01.png")).At(988, 520).Scale(0.8f).Z(1200).Tag(kFoulMark);
    Add(ScoreBoard(Side::Winner)).At(767, 43).Z(1010);
    // Low enough that the top row's points stay below the banner that rolls across the top of the screen.
    Add(ScoreBoard(Side::Loser)).At(780, 418).Z(1010);
    after(3, {this, &CGavoHelpTable::ShowFlyCoin});
}

void CGavoHelpTable::ShowFlyCoin() {
    constexpr int kChips = 7;
    const Action bounce = act::repeat(2, act::sequence({act::scaleTo(0.05f, 0.7f), act::scaleTo(0.05f, 0.5f)}));
    // Each chip is fainter than the one before it, leaves later and flies faster, so that they look like one trail.
    for (int place = kChips; place > 0; --place) {
        const auto lag = static_cast<float>(place);
        Add(Picture("SmallImg/bkg_JetonAnima.png"))
            .At(1090, 348)
            .Z(2000)
            .Scale(0.5f)
            .Opacity(static_cast<uint8_t>(260 - 30 * place))
            .Run(act::sequence({act::delay(0.13f * lag + 0.03f), act::moveTo(1.13f - 0.1f * lag, {335, 248}), bounce,
                                act::delay(0.1f), act::remove()}));
    }
    after(3, {this, &CGavoHelpTable::AddRoundOver2});
}

void CGavoHelpTable::AddRoundOver2() {
    // A little right of the board's side, so that our wider total keeps clear of the point beside it.
    Add(ScoreLegend()).At(830, 0).Z(1010);
    SayClosingRemark(lesson::kClosingRemarks);
}

void CGavoHelpTable::SayClosingRemark(int left) {
    if (left == 0) return ShowEndNd();
    SayNext();
    guide_->OfferNext([this, left] { SayClosingRemark(left - 1); });
}

void CGavoHelpTable::ShowEndNd() {
    guide_->setVisible(false);
    // The farewell covers the table, so that only its buttons and the way out still answer a touch.
    CZunLayer* ending = Add(CZunLayer::create(size())).Z(2000).Tag(kEndPanel);
    ending->SetBlocked(false);
    GuideBox* farewell = AddTo(ending, GuideBox::create(GuideBox::Form::Farewell)).At(160, 302);
    farewell->Say(next_text_ < texts_.size() ? texts_[next_text_] : "");
    ++next_text_;
    // The buttons stand on the farewell's box, which would otherwise take their touches.
    AddWarmButton(farewell, "NewTeach/btnNext01.png", "开始游戏")
        .At(396, 10)
        .Z(10)
        .OnClick({this, &CGavoHelpTable::OnClickBeginGame});
    AddTo(farewell, Button({114, 43}, "BtnImg/btn_friend01.png"))
        .At(216, 10)
        .Z(10)
        .Grows()
        .Caption("再来一次")
        .OnClick({this, &CGavoHelpTable::OnClickAgain});
}

void CGavoHelpTable::OnClickBeginGame() {
    QuickStart();
    Report(ValueChange::TutorialCompleted);
    Close();
}

void CGavoHelpTable::OnClickAgain() {
    child(kEndPanel)->setVisible(false);
    Report(ValueChange::TutorialCompleted);
    removeAllChildren();
    init();
}
