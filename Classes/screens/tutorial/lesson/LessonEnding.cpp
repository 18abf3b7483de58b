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
        AddTo(frame, PlainText(signedText(points), 18, won ? ink : kGrey)).At(frame->width() / 2, y);
    };

    Node* board = Group({125, 214});
    float delay = 0;
    const auto addPart = [&](Node* part, float y) {
        AddTo(board, part).At(25, y, anchor::kBottom);
        NtfRunFadeIn2(part, std::exchange(delay, delay + 0.5f), 0.5f);
    };
    constexpr std::array<float, kRowCount> kRowY{142, 84, 33};
    for (size_t row = 0; row < kRowCount; ++row) {
        Node* frame = Picture("SmallImg/bkg_score_frame02.png");
        addPoints(frame, 35, lesson::kRoyalties[row], color::kYellow);
        addPoints(frame, 13, 1, color::kWhite);
        addPart(frame, kRowY[row]);
    }
    Node* scoop = Picture("SmallImg/bkg_score_frame01.png");
    addPoints(scoop, 13, kScoopBonus, color::kYellow);
    addPart(scoop, 0);
    addPart(Digits(signedText(lesson::kTotalScore), won ? DigitStyle::Gain : DigitStyle::Loss), -37);
    return board;
}

/// Names the numbers of the own score board.
Node* ScoreLegend() {
    constexpr struct {
        std::string_view words;
        float y;
        bool pointsUp = false;
    } kLabels[] = {{"NewTeach/imgScoreTotal.png", 8},
                   {"NewTeach/imgWinScore.png", 47},
                   {"NewTeach/imgScoreBase.png", 173, true},
                   {"NewTeach/imgTypeScore.png", 211}};
    Node* legend = Group();
    for (const auto& label : kLabels) {
        Node* frame = AddTo(legend, Picture("NewTeach/imgFrameScore.png")).CornerAt(0, label.y).FlipY(label.pointsUp);
        AddTo(frame, Picture(label.words)).Centered({5, 0});
    }
    return legend;
}

}  // namespace

void CGavoHelpTable::AddRoundOver() {
    Add(Picture("BigBkg/bkg_daopei_01.png")).At(988, 520).Scale(0.8f).Z(1200).Tag(kFoulMark);
    Add(ScoreBoard(Side::Winner)).At(767, 43).Z(1010);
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
