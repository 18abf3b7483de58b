/*
 * Leads a new player through the table step by step, up to the start of practice. Each step swaps
 * the picture under the tag kHighlight, takes the next text from the table and hands the guide's
 * button the step to follow: the areas come first, then a finished layout, the rules and a title
 * that fades by itself. The texts are matched to the steps purely by order, through next_text_, so
 * the table and the steps have to change together.
 */
#include "screens/tutorial/lesson/Lesson.h"

#include "GavoUtil/FileData.h"
#include "GavoUtil/formats/Csv.h"
#include "config/Lookups.h"
#include "engine/animation/Particles.h"
#include "model/player/Player.h"
#include "screens/Screen.h"
#include "screens/table/seat/SeatHead.h"
#include "screens/tutorial/FixedCards.h"
#include "screens/tutorial/GuideBox.h"
#include "screens/tutorial/lesson/LessonSeat.h"
#include "screens/tutorial/lesson/Script.h"

namespace {

// The girl's portrait among our avatars, as 小兰 is a girl.
constexpr int kOpponentImage = 1002;
// Seats take every touch on their area, so they come after the controls.
constexpr int kSkipPriority = -1;
constexpr int kSeatPriority = 1;

/// A finished hand, to lie over the own rows.
Node* AddTempleCrd() {
    struct Line {
        size_t count;
        Point corner;
        std::string_view light;
    };
    // The lines run from the bottom up and use the cards in that order: the first five lie at the
    // bottom, the last three on top. The top line starts one pitch in, at 72, which centres three
    // cards over five.
    constexpr Line kLines[] = {{kFullRowSize, {0, 0}, "chengpaitexiao-lanse01"},
                               {kFullRowSize, {0, 97}, "chengpaitexiao-lanse01"},
                               {kTopRowSize, {72, 194}, "chengpaitexiao-lan02"}};
    constexpr Size kCard{67, 93};
    constexpr float kPitch = 72;

    Node* panel = Group({357, 288});
    AddTo(panel, Picture("NewTeach/imgTxtCheng.png")).CornerAt(72, 310).Z(110);
    const std::vector<CZnCard> cards = FixedCards(GetHelpChengCrdMap());
    std::span rest(cards);
    for (const Line& line : kLines) {
        // A table with too few cards leaves the later lines short or empty instead of reading past
        // the end.
        const size_t count = std::min(line.count, rest.size());
        AddCardLine(panel, rest.first(count), line.corner, kCard, kPitch);
        rest = rest.subspan(count);

        // Our light is drawn about its origin, so it stands on the line's middle rather than a little below it.
        const Point centre(panel->width() / 2, line.corner.y + kCard.height / 2);
        AddTo(panel, Animation(line.light, Skeleton::Loop::Forever)).At(centre).Z(30);
        // The sparks cross the line in a quarter of a second: from 0 to 357 on a full row, from 72
        // to 285 on the top one.
        AddTo(panel, engine::create<engine::Particles>("BuilderAnimate/action_grade03.plist"))
            .At(line.corner.x, centre.y)
            .Z(40)
            .Run(act::moveTo(0.25f, {panel->width() - line.corner.x, centre.y}));
    }
    return panel;
}

}  // namespace

CGavoHelpTable* CGavoHelpTable::create() {
    return OpenScreen<CGavoHelpTable>(StageTag::TutorialLesson);
}

bool CGavoHelpTable::init() {
    // SayNext reads these texts, so they are loaded before the guide first speaks.
    LoadTeachContent();
    Add(Picture("BigBkg/bkg_play001.png")).Centered().Z(1);
    AddWarmButton(this, "NewTeach/btnNext01.png", "跳过教学")
        .At(20, 6)
        .Z(2000)
        .Priority(kSkipPriority)
        .OnClick({this, &CGavoHelpTable::Skip});
    CreateSeatItem();
    AddAbondon();

    guide_ = Add(GuideBox::create(GuideBox::Form::Large)).At(233, 286).Z(110).Anchor(anchor::kCenter);
    Describe(guide_).Scale(0.3f).Run(act::scaleTo(0.2f, 1));
    SayNext();
    // The button is offered after the text, because Say hides it.
    guide_->OfferNext([this] {
        guide_->SetForm(GuideBox::Form::Small);
        guide_->setPosition(0, 402);
        ShowArea(0);
    });
    return true;
}

void CGavoHelpTable::LoadTeachContent() {
    texts_.clear();
    next_text_ = 0;
    CZunCsvUtl csv;
    // Without the table the lesson still runs, but with empty bubbles.
    if (!load_table(csv, "Table/NewTeach.csv")) return;
    for (const CsvRow& row : csv.Rows()) {
        // Rows without content are skipped and use up no step.
        if (std::string text = row.Text("Content"); !text.empty()) texts_.push_back(std::move(text));
    }
}

void CGavoHelpTable::CreateSeatItem() {
    Add(CZunHelpSeat::create(CZnSeatId::Left)).At(0, 291).Z(51).Priority(kSeatPriority);
    opponent_seat_ = Add(CZunHelpSeat::create(CZnSeatId::Right)).At(676, 291).Z(52).Priority(kSeatPriority);
    own_seat_ = Add(CZunHelpSeat::create(CZnSeatId::Bottom)).At(257, -15).Z(53).Priority(kSeatPriority);

    const std::string icon = g_pSelf->GetSelfIcon();
    // A player without an icon gets the plain circle.
    own_seat_->Head().ShowPerson(icon.empty() ? "ImgIcon/bkgIconCircle01.png" : icon, "");
    // The opponent plays for nothing, so she shows no chips; the lesson writes her name itself.
    opponent_seat_->Head().ShowPerson(GetImgRes(kOpponentImage), "");
    opponent_name_ = Add(PlainText("小兰", 20)).At(946, 354, anchor::kLeft).Z(100);
}

void CGavoHelpTable::AddAbondon() {
    constexpr std::string_view kWords[] = {"弃", "牌", "区", "域"};
    discard_area_ = Add(Group()).Z(10);
    discard_words_ = AddTo(discard_area_, Group()).Z(40);
    for (size_t i = 0; i < std::size(kWords); ++i) {
        // The four centres are at 935, 990, 1045 and 1100.
        const Point centre(935 + 55 * static_cast<float>(i), 42);
        AddTo(discard_area_, Picture("Cards/paidi_04.png")).At(centre).Stretch({52, 73});
        AddTo(discard_words_, PlainText(kWords[i], 35, {44, 86, 169})).At(centre);
    }
}

void CGavoHelpTable::SayNext() {
    // Once the texts have run out, the guide shows an empty box and the lesson can go on.
    guide_->Say(next_text_ < texts_.size() ? texts_[next_text_] : "");
    ++next_text_;
}

void CGavoHelpTable::ShowArea(size_t index) {
    // The index one past the last area ends the tour and leads to the finished layout.
    if (index == std::size(lesson::kAreas)) return ShowBaiPai02();
    const lesson::Area& area = lesson::kAreas[index];
    Replace(kHighlight, Animation(area.animation, Skeleton::Loop::Forever)).At(area.centre).Z(1001);
    // The highlight lies at 1001, so each area's own Z values decide whether the seat and the
    // discard area stand before or behind it.
    own_seat_->setZ(area.ownSeatZ);
    discard_area_->setZ(area.discardZ);
    SayNext();
    // The index is captured by value in both callbacks, as they run after this call has returned.
    const auto offerNext = [this, index] { guide_->OfferNext([this, index] { ShowArea(index + 1); }); };
    // An area with a time keeps its button back for that long; with 0 seconds the button is there
    // at once.
    area.seconds > 0 ? after(area.seconds, offerNext) : offerNext();
}

void CGavoHelpTable::ShowBaiPai02() {
    // The cards take the highlight's tag, which also clears away the last area's animation.
    Replace(kHighlight, AddTempleCrd()).At(394, 5).Z(1010);
    guide_->SetForm(GuideBox::Form::Middle);
    SayNext();
    guide_->OfferNext({this, &CGavoHelpTable::ShowPaiXing2});
}

void CGavoHelpTable::ShowPaiXing2() {
    Replace(kHighlight, Picture("NewTeach/imgRule01.png")).CornerAt(0, 0).Z(1000);
    guide_->setPosition(420, 338);
    SayNext();
    guide_->OfferNext({this, &CGavoHelpTable::ShowShiZhanTxt});
}

void CGavoHelpTable::ShowShiZhanTxt() {
    // The box stays hidden through the title; the next Say shows it again.
    guide_->setVisible(false);
    Replace(kHighlight, Picture("NewTeach/imgTxtShiZhan.png"))
        .Centered()
        .Z(1000)
        .Opacity(0)
        .Run(act::sequence({act::delay(0.5f), act::fadeIn(1), act::delay(1), act::fadeOut(1)}));
    // The title takes 0.5 + 1 + 1 + 1 = 3.5 seconds, so this delay has to follow any change to the
    // sequence.
    after(3.5f, {this, &CGavoHelpTable::BeginPractice});
}

void CGavoHelpTable::RecvTempPickAnti(std::span<const CZnPickCrd> rows) {
    own_seat_->RefPickAntiCrds(rows);
}
