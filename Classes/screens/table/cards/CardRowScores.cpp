// What a row shows about its worth: the made hand when it is complete, and its scores when the round ends.

#include <array>
#include <optional>

#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Digits.h"
#include "GavoCtrl/helpers/Motion.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoCtrl/text/Text.h"
#include "GavoUtil/text/Format.h"
#include "engine/animation/Particles.h"
#include "model/rules/Scoring.h"
#include "screens/table/cards/CardRow.h"

namespace {

// ShowPokerEff lays out the whole made-hand effect in this box. Its points are fixed numbers
// chosen for 363 by 99, so a change of size moves the derived points but not the others.
constexpr Size kEffectSize{363, 99};
constexpr Size kScoreNodeSize{125, 40};
constexpr Size kScoreLabelSize{kScoreNodeSize.width / 3, kScoreNodeSize.height};
constexpr Color kGainInk{255, 240, 0};
constexpr Color kLossInk{199, 199, 199};
constexpr Color kScoreOutline{9, 6, 102};

/// The light around a row that earns a royalty.
struct Celebration {
    std::string_view trail;
    std::string_view aroundThree;
    std::string_view aroundFive;
};
constexpr Celebration kGold{"BuilderAnimate/huangjiatonghuashun.plist", "chengpaitexiao-huang-xiao",
                            "chengpaitexiao-huang"};
constexpr Celebration kViolet{"BuilderAnimate/action_grade02.plist", "chengpaitexiao-zise-xiao", "chengpaitexiao-zise"};
constexpr Celebration kBlue{"BuilderAnimate/action_grade03.plist", "chengpaitexiao-lan02", "chengpaitexiao-lanse01"};

// The order of the tests decides the light. A top row of three aces is gold, and another three of
// a kind there is violet even without a royalty. In a longer row three of a kind passes both of
// those tests and gets blue only if it earns a royalty.
std::optional<Celebration> CelebrationOf(const CZnPickCrd& row, bool top) {
    if (row.poker == CCrdPoker::RoyalFlush || row.poker == CCrdPoker::StraightFlush) return kGold;
    if (top && row.poker == CCrdPoker::ThreeKind) return row.slots.front().rank == kAce ? kGold : kViolet;
    if (row.poker == CCrdPoker::FourKind) return kViolet;
    if (row.royalty > 0) return kBlue;
    return std::nullopt;
}

// The trail starts at the effect's origin and sweeps to (350, 50) in 0.2 seconds while the light
// plays once around the row. The scale is set on the effect itself, so it also shrinks the name
// and the royalty that ShowPokerEff has already added.
void Celebrate(Node* effect, const Celebration& celebration, CZnSeatId seat, bool top) {
    AddTo(effect, engine::create<engine::Particles>(celebration.trail))
        .Z(650)
        .Run(act::sequence({act::delay(0.01f), act::moveTo(0.2f, {350, 50})}));
    if (seat != CZnSeatId::Bottom) top ? effect->setScale(0.8f, 0.78f) : effect->setScale(0.79f, 0.77f);
    AddTo(effect, Animation(top ? celebration.aroundThree : celebration.aroundFive, Skeleton::Loop::Once))
        .At(top ? 110 : 178, 45)
        .Z(100);
}

/// A side seat's effect is scaled down when it celebrates, so its points then lie further out.
Point HandNameCentre(CZnSeatId seat, bool top, bool royalty) {
    const Point centre = kEffectSize.center();
    if (seat == CZnSeatId::Bottom) return {top ? 110 : centre.x, centre.y};
    if (top) return {royalty ? 105 : 85, centre.y - 10};
    // Only the Left seat moves with a royalty: its name goes back to the centre from 40 to the
    // left of it. The Right seat keeps the shifted place in both cases.
    return {royalty && seat == CZnSeatId::Left ? centre.x : centre.x - 40, centre.y - 10};
}

/// The lower-left corner of the royalty.
Point RoyaltyCorner(CZnSeatId seat, bool top) {
    if (seat == CZnSeatId::Right) return {-50, 20};
    // With an effect 363 wide, the Bottom seat's royalty begins at 225 for the top row and at 373,
    // just past the box, for the others.
    if (seat == CZnSeatId::Bottom) return {top ? 225 : kEffectSize.width + 10, 20};
    return {top ? kEffectSize.width - 140 : 365, 20};
}

/// The three rows' scores stand in one column, closer together than the rows.
Point ScoreCorner(CZnSeatId seat, RowId id, Size row) {
    using Offsets = std::array<Point, kRowCount>;
    // The entries are indexed by RowIndex. The first differs in x from the other two because the
    // top row is narrower, and its y is the lowest because that pulls the three scores together.
    constexpr Offsets kLeft{{{63, -25}, {5, 0}, {5, 25}}};
    constexpr Offsets kRight{{{14, -25}, {72, 0}, {72, 25}}};
    constexpr Offsets kBottom{{{94, -40}, {27, 5}, {27, 50}}};
    const float y = (row.height - kScoreNodeSize.height) / 2;
    // The Right seat's scores stand to the left of the row, so the node's own width is taken off
    // first: -125 + 14 gives -111 for the first entry. The other seats count from the row's right
    // edge.
    if (seat == CZnSeatId::Right) return Point(-kScoreNodeSize.width, y) + kRight.at(RowIndex(id));
    return Point(row.width, y) + (seat == CZnSeatId::Bottom ? kBottom : kLeft).at(RowIndex(id));
}

}  // namespace

void CZunNdPoker::ShowPokerEff(CZnPickCrd& row, CZnSeatId seat) {
    // The exchange uses up the flag, so a completed hand is announced once however often this is
    // called. A row without an id returns before the exchange and keeps its flag.
    if (rowId == RowId::None || !std::exchange(row.changed, false)) return;
    const bool top = rowId == RowId::Top;
    Node* effect = ReplaceIn(this, kMadeHandEffect, Group(kEffectSize)).Z(400);
    if (const std::string name = row.GetPokerName(); !name.empty()) {
        // The two times add up to 2.7, the same as the removal time of the whole effect below.
        // Change them together, or the name may be cut off.
        NtfRunFadeOut2(AddTo(effect, Picture(name)).At(HandNameCentre(seat, top, row.royalty > 0)).Z(660), 1.5f, 1.2f);
    }
    if (row.royalty > 0) {
        AddTo(effect, Digits(row.GetScoreTxt(), DigitStyle::Royalty))
            .At(RoyaltyCorner(seat, top), anchor::kLowerLeft)
            .Scale(0.9f)
            .Z(660);
    }
    if (const auto celebration = CelebrationOf(row, top)) Celebrate(effect, *celebration, seat, top);
    AddRemoveAction(effect, 2.7f);
}

// Takes both passing displays away at once instead of waiting for their timed removal. The score
// lines under scores_ are not touched.
void CZunNdPoker::ClearPokerEff() {
    removeChildByTag(kSettlementBox);
    removeChildByTag(kMadeHandEffect);
}

// Unlike ShowPokerEff this leaves row.changed alone, so it can be shown again for the same hand; a
// new box replaces the one before.
void CZunNdPoker::ShowSettlement(const CZnPickCrd& row, Point at) {
    if (rowId == RowId::None || row.poker == CCrdPoker::None) return;
    Node* box = ReplaceIn(this, kSettlementBox, Group({60, 40})).At(at).Z(500);
    AddTo(box, Picture("SmallImg/bkg_score.png")).Centered().Stretch(box->size());
    AddTo(box, Digits(row.GetScoreTxt(), DigitStyle::Royalty)).Centered().Scale(0.8f);
    NtfRunFadeOut2(box, 1, 0.5f);
    AddRemoveAction(box, 1.6f);
}

void CZunNdPoker::AddflushNode(CZnSeatId layout, bool withScoop) {
    scores_ = AddTo(this, Group(kScoreNodeSize)).At(ScoreCorner(layout, rowId, size())).Z(1001).Hidden();
    // HideAllScore fades only this group, and the lines inside follow because opacity cascades.
    scores_->setCascadesOpacity(true);
    royalty_ = AddScoreLine({5, -2});
    base_ = AddScoreLine({5, -23}, "SmallImg/bkg_score_frame02.png", {0, -15});
    // Without a scoop the line stays empty. Show, Run and Hide test their nodes, so callers need
    // not ask whether it was built.
    if (!withScoop) return;
    scoop_ = AddScoreLine({5, -50}, "SmallImg/bkg_score_frame01.png", {0, layout == CZnSeatId::Right ? -43 : -42});
}

// Needs scores_ to exist, since the nodes are added to it. The corner belongs to a label box a
// third of the group's width, and the text is centred in it, so a number of any length keeps its
// middle: {5, -2} gives about (26, 18).
CZunNdPoker::ScoreLine CZunNdPoker::AddScoreLine(Point labelCorner, std::string_view frameFile, Point frameCorner) {
    ScoreLine line;
    line.label = AddTo(scores_, OutlinedText("", 18, kGainInk, kScoreOutline))
                     .At(labelCorner + kScoreLabelSize.center(), anchor::kCenter)
                     .Z(1);
    line.label->setCascadesOpacity(true);
    if (!frameFile.empty()) line.frame = AddTo(scores_, Picture(frameFile)).At(frameCorner, anchor::kLowerLeft);
    line.Hide();
    return line;
}

void CZunNdPoker::ScoreLine::Show(int value, float delay) const {
    if (!label) return;
    // Stops an earlier fade or flight first, so that it cannot run on together with the new one.
    Hide();
    // The sign is always written: 5 gives "+5", -3 gives "-3" in grey, and 0 counts as a gain and
    // gives "+0".
    label->SetStrokeTxtW(Format("%+d", value), 18, 2, value >= 0 ? kGainInk : kLossInk, kScoreOutline);
    // Opacity must be zero before the sequence shows the nodes, or they would flash at full
    // strength before fading in.
    label->setOpacity(0);
    if (frame) frame->setOpacity(0);
    Run(act::sequence({act::delay(delay), act::show(), act::fadeIn(0.5f)}));
}

void CZunNdPoker::ScoreLine::Run(const Action& action) const {
    if (label) label->runAction(action);
    if (frame) frame->runAction(action);
}

// Stopping the actions matters as much as hiding: a Show that is still in its delay would
// otherwise make the line visible again.
void CZunNdPoker::ScoreLine::Hide() const {
    if (label) Describe(label).Hidden()->stopAllActions();
    if (frame) Describe(frame).Hidden()->stopAllActions();
}

void CZunNdPoker::ShowPokerScore(int royalty, float delay, bool sound) {
    if (!scores_) return;
    // The group starts hidden, and HideAllScore leaves it faded out, so both states are undone
    // before the line appears.
    Describe(scores_).Visible(true).Opacity(255);
    royalty_.Show(royalty, delay);
    if (sound) PlayScoreSound(delay);
}

void CZunNdPoker::ShowBaseScore(int score, float delay) {
    if (!scores_) return;
    Describe(scores_).Visible(true).Opacity(255);
    base_.Show(score, delay);
}

// This does not reveal the group itself, so ShowPokerScore or ShowBaseScore has to have done so
// for the scoop to be seen.
void CZunNdPoker::ShowKillScore(int scoop, float delay, bool sound) {
    scoop_.Show(scoop, delay);
    if (sound) PlayScoreSound(delay);
}

void CZunNdPoker::PlayScoreSound(float delay) {
    after(delay, [] { NtfPlayFraction(); });
}

void CZunNdPoker::ClearAllScore() {
    // The loop runs over copies of the lines, which works because Hide changes only the nodes they
    // point to.
    for (const ScoreLine& line : {royalty_, base_, scoop_}) line.Hide();
}

void CZunNdPoker::HideAllScore(float delay) {
    if (!scores_) return;
    // A second call restarts the countdown instead of adding another fade. With a delay of 1 the
    // fade begins after 4.5 seconds and ends after 7.5.
    scores_->stopAllActions();
    scores_->runAction(act::sequence({act::delay(delay + 3.5f), act::fadeOut(3)}));
}

// The lines leave 0.2 seconds apart and each takes 0.8: with a delay of 1 they start at 1, 1.2 and
// 1.4, and the last is gone at 2.2. The target is a position inside scores_, the parent of the
// moving nodes.
void CZunNdPoker::ScoreflyTo(float delay, Point to, bool withScoop) {
    const auto flight = [to](float wait) {
        return act::sequence({act::delay(wait), act::moveTo(0.3f, to), act::delay(0.2f), act::fadeOut(0.3f)});
    };
    royalty_.Run(flight(delay));
    base_.Run(flight(delay + 0.2f));
    if (withScoop) scoop_.Run(flight(delay + 0.4f));
}

// Keeps only the state, while ScoreflyTo does the moving. A call during a flight is ignored, so
// the first call's delay decides when it is over.
void CZunNdPoker::RunflyCall(float delay) {
    if (std::exchange(flight_, ScoreFlight::Flying) == ScoreFlight::Flying) return;
    after(delay, [this] { flight_ = ScoreFlight::Over; });
}
