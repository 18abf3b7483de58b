/*
 * Plays the throw of an item from one player's seat to another's. RecvUseItems stores the two
 * player ids and picks the routine for the item's kind; that routine chains timed stages,
 * typically a flying picture that fades out just as an animation takes over at the target. Stages
 * share only the ids and turn them into seats when they run. The last stage of every kind calls
 * CloseAfter, which takes the whole layer away with whatever it still holds, so its delay must
 * outlast the fades before it.
 */
#include "screens/table/items/ItemAnimation.h"

#include <cmath>
#include <vector>

#include "config/Lookups.h"
#include "protocol/wire/RelayedMessages.h"
#include "screens/Screen.h"
#include "screens/table/screen/TableScreen.h"

namespace {

using BySeat = CZunLyrItmAnima::BySeat;

/// Where an item goes for a player who has no seat on the screen, such as one who has left meanwhile.
constexpr Point kNowhere{568, 384};
// The points follow the seat order left, right, bottom, nowhere, as in every BySeat table here.
// Coordinates are those of the whole screen, not of a seat.
constexpr BySeat kAtAvatar{{{52, 348}, {1070, 348}, {307, 176}, kNowhere}};
constexpr BySeat kAboveAvatar{{{52, 384}, {1070, 384}, {307, 176}, kNowhere}};
constexpr BySeat kOnAvatar{{{65, 349}, {1070, 349}, {307, 177}, kNowhere}};
/// Where the rose opens and the ring lands.
constexpr BySeat kOnAvatarTop{{{65, 348}, {1070, 348}, {307, 176}, kNowhere}};

constexpr int kItemZ = 10;

Point Of(const BySeat& places, CZnSeatId seat) {
    return places.at(static_cast<size_t>(seat));
}

/// A short run-up by the offset, and then the dash to the end.
std::vector<Action> CreateItemAnimaAry2(Point offset, Point end) {
    // Landing takes 0.02 + 0.1 + 0.01 + 0.2 = 0.33 seconds, and the stages' delays are tuned to
    // that. The last move is absolute, so the run-up never shifts the landing point.
    return {act::delay(0.02f), act::moveBy(0.1f, offset), act::delay(0.01f), act::moveTo(0.2f, end)};
}

/// Lets the node that runs the list remove itself once the list has waited the seconds more.
void AddRemoveAction(std::vector<Action>& steps, float seconds) {
    // Nothing may be pushed to the list after this, as the node is gone by then.
    steps.push_back(act::delay(seconds));
    steps.push_back(act::remove());
}

/// Fully shown, and after the delay faded out over the seconds, with all that the node carries.
template <class T>
Placed<T> Fade(Placed<T> node, float delay, float seconds) {
    // The fade runs beside any flight the node is already on, so its delay counts from now and not
    // from the landing. The node is handed back so that calls can be chained.
    NtfRunFadeOut2(node, delay, seconds);
    return node;
}

}  // namespace

void CZunLyrItmAnima::RecvUseItems(const CZnUsItmArg& thrown) {
    const CZnIntActItemInI* item = GetIntActItemInI(thrown.itemId);
    // The ids must be set before any stage runs, since Thrower() and Target() read them. For an
    // unknown item they stay at -1, and the switch takes the None branch.
    if (item) {
        thrower_id_ = thrown.throwerId;
        target_id_ = thrown.targetId;
    }
    switch (item ? item->type : ThrownItemKind::None) {
        case ThrownItemKind::Flower: return OnUseItemFlower();
        case ThrownItemKind::Glass: return OnUseItemGlass();
        case ThrownItemKind::Egg: return OnUseItemEgg();
        case ThrownItemKind::Tank: return OnUseItemTank();
        case ThrownItemKind::Ghost: return OnUseItemGoast();
        case ThrownItemKind::Ring: return OnUseItemRing();
        case ThrownItemKind::Bullet: return OnUseItemBullet();
        // Nothing to play, but the table must not keep an empty layer.
        case ThrownItemKind::None: return CloseAfter(0);
    }
}

CZnSeatId CZunLyrItmAnima::Thrower() const {
    return table_.GetSeatIndex(thrower_id_);
}

CZnSeatId CZunLyrItmAnima::Target() const {
    return table_.GetSeatIndex(target_id_);
}

// The run-up is a step of the given length along the straight line to the end. A missile from the
// left seat to the right one goes from (52, 384) to (892, 288), which is 840 by -96 and about 845
// long, so a run-up of 10 becomes about (9.9, -1.1).
Placed<Sprite> CZunLyrItmAnima::Fly(std::string_view file, const BySeat& from, const BySeat& to, Flight flight) {
    const Point start = Of(from, Thrower());
    const Point end = Of(to, Target());
    const float distance = std::hypot(end.x - start.x, end.y - start.y);
    // Start and end can coincide, as for a rose when neither player has a seat. The test avoids
    // dividing by zero.
    const Point firstStep = distance > 0 ? (end - start) * (flight.runUp / distance) : Point();
    std::vector<Action> steps = CreateItemAnimaAry2(firstStep, end);
    // Steps run in order, so the scaling starts on arrival, and the wait for the removal starts
    // after it. A removeAfter of 0 removes the picture at once, while a negative one adds no
    // removal.
    if (flight.scaleAfter > 0) steps.push_back(act::scaleTo(0.05f, flight.scaleAfter));
    if (flight.removeAfter >= 0) AddRemoveAction(steps, flight.removeAfter);
    return AddTo(this, Picture(file)).At(start).Z(kItemZ).Run(act::sequence(std::move(steps)));
}

Placed<Node> CZunLyrItmAnima::PlayAt(std::string_view animation, CZnSeatId seat, const BySeat& places) {
    return AddTo<Node>(this, Animation(animation)).At(Of(places, seat)).Z(kItemZ);
}

// Call it once in a throw, from the final stage: it removes the layer itself, not just one
// picture.
void CZunLyrItmAnima::CloseAfter(float seconds) {
    after(seconds, {this, &CZunLyrItmAnima::OnAnimaOver});
}

// The rose lands after 0.33 seconds and is faded out at 0.7 + 0.1 = 0.8, exactly when the bloom
// starts. The bloom is gone 2 + 1 = 3 seconds later, and the layer closes then.
void CZunLyrItmAnima::OnUseItemFlower() {
    NtfPlaySound("Sound/Flowers.mp3");
    Fade(Fly("ImgAnim/A_imgRose.png", {{{52, 384}, {1070, 384}, {307, 176}, {568, 404}}},
             {{{52, 348}, {1070, 348}, {307, 176}, {568, 404}}}, {.removeAfter = 1}),
         0.7f, 0.1f);
    after(0.8f, [this] {
        AddRemoveAction(Fade(PlayAt("meiguihua01", Target(), kOnAvatarTop), 2, 1), 2);
        CloseAfter(3);
    });
}

void CZunLyrItmAnima::OnUseItemGlass() {
    constexpr std::string_view kClink = "Sound/Throw_glass.mp3";
    NtfPlaySound(kClink);
    Fade(Fly("ImgAnim/A_imgGlass.png", {{{52, 348}, {1070, 348}, {307, 212}, kNowhere}},
             {{{52, 345}, {1032, 345}, {269, 209}, {568, 349}}}, {.removeAfter = 2.2f})
             .Scale(0.8f),
         0.5f, 0.2f);
    // The glass has faded at 0.5 + 0.2 = 0.7 seconds, and the animation replaces it with a second
    // clink.
    after(0.7f, [this, kClink] {
        NtfPlaySound(kClink);
        const BySeat places{{{59, 310}, {1075, 310}, {312, 174}, kNowhere}};
        AddRemoveAction(Fade(PlayAt("jiubei", Target(), places).Scale(0.8f), 1, 1), 2.2f);
        CloseAfter(3);
    });
}

void CZunLyrItmAnima::OnUseItemEgg() {
    NtfPlaySound("Sound/Throw_eggs.mp3");
    // The first animation plays at the thrower; the egg leaves only when its 0.8 seconds are over.
    AddRemoveAction(PlayAt("jidan01", Thrower(), kAtAvatar).Scale(kEggScale), 0.8f);
    after(0.8f, {this, &CZunLyrItmAnima::ThrowEgg});
}

void CZunLyrItmAnima::ThrowEgg() {
    Fade(Fly("ImgAnim/A_imgEgg.png", kAtAvatar, {{{62, 425}, {1070, 425}, {307, 233}, kNowhere}}, {.removeAfter = 1.6f})
             .Rotate(90)
             .Scale(kEggScale),
         0.5f, 0.2f);
    // The splash begins 0.1 seconds before the egg has quite faded, at 0.5 + 0.2 = 0.7, so the two
    // overlap.
    after(0.6f, [this] {
        const BySeat places{{{65, 363}, {1070, 363}, {307, 191}, kNowhere}};
        AddRemoveAction(PlayAt("jidan02", Target(), places).Scale(kEggScale), 2);
        CloseAfter(3);
    });
}

void CZunLyrItmAnima::OnUseItemTank() {
    NtfPlaySound("Sound/Tank_fire.mp3");
    // The tank is mirrored when it drives to the left. From the right seat to the bottom one it
    // goes from x 1010 to 761 and is mirrored; from the left seat it goes from 112 to 761 and is
    // not. A thrower without a seat counts as coming from the right.
    const bool fromTheRight = Thrower() == CZnSeatId::Right || Thrower() == CZnSeatId::Nowhere;
    // With a run-up of 0 the first move goes nowhere, so the tank just waits 0.13 seconds before
    // its dash. It stops at a firing spot short of the target.
    Fade(Fly("ImgAnim/A_imgTank01.png", {{{112, 384}, {1010, 384}, {493, 176}, kNowhere}},
             {{{500, 304}, {632, 304}, {761, 122}, kNowhere}}, {.runUp = 0, .removeAfter = 0.6f})
             .FlipX(Target() == CZnSeatId::Left || (Target() == CZnSeatId::Bottom && fromTheRight)),
         0.6f, 0.1f);
    after(0.6f, [this] {
        // Here only the target matters: the firing spot for the bottom seat, x 761, lies to the
        // right of that avatar at 307, so the shot goes left whoever threw.
        const bool firesLeft = Target() == CZnSeatId::Left || Target() == CZnSeatId::Bottom;
        const BySeat places{{{500, 295}, {624, 295}, {761, 122}, kNowhere}};
        Fade(PlayAt("tanke01", Target(), places).Scale(firesLeft ? -1 : 1, 1), 2.5f, 0.1f);
        // The first hit is an explosion alone. The second, half a second later, leaves the sooty
        // face and closes the layer.
        after(1, {this, &CZunLyrItmAnima::AddBombAnima});
        after(1.5f, {this, &CZunLyrItmAnima::BlowUp});
    });
}

void CZunLyrItmAnima::OnUseItemGoast() {
    NtfPlaySound("Sound/Disgrace.mp3");
    // No removal is asked for: the body fades within 0.01 seconds at 0.5, just as the animation
    // replaces it, and goes with the layer.
    Sprite* body = Fly("ImgAnim/A_imgGoastBody.png", kAtAvatar, {{{62, 333}, {1070, 333}, {307, 161}, kNowhere}})
                       .Scale(AvatarScale());
    // The head is a child of the body, so it flies, scales and fades with it.
    AddTo(body, Picture("ImgAnim/A_imgGoastHead01.png")).At(body->width() / 2, body->height() + 35).Z(2);
    NtfRunFadeOut2(body, 0.5f, 0.01f);
    after(0.5f, [this] {
        const BySeat places{{{65, 333}, {1070, 333}, {307, 161}, kNowhere}};
        AddRemoveAction(PlayAt("qiongguifushen", Target(), places).Scale(AvatarScale()), 3);
        CloseAfter(4);
    });
}

void CZunLyrItmAnima::OnUseItemRing() {
    NtfPlaySound("Sound/Champion_Gold.mp3");
    // Landing and shrinking take 0.33 + 0.05 = 0.38 seconds, so the ring rests briefly before it
    // fades at 0.5 and HangRing takes over at 0.52.
    Fade(Fly("ImgAnim/A_imgRing01.png", kAboveAvatar, kOnAvatarTop, {.scaleAfter = 0.8f}), 0.5f, 0.1f);
    after(kRingStageSeconds, {this, &CZunLyrItmAnima::HangRing});
}

void CZunLyrItmAnima::HangRing() {
    AddRemoveAction(Fade(PlayAt("guanjunshoulian", Target(), kOnAvatar), 1.5f, 0.1f), 3);
    after(kRingStageSeconds, [this] {
        Node* gleam = NtfAddMaskLight("ImgAnim/A_imgRingMask.png", "ImgAnim/A_imgRingLinght.png", 255, 0.8f);
        // Z 15 keeps the gleam above the hanging ring, which is at kItemZ.
        AddRemoveAction(Fade(AddTo(this, gleam).At(Of(kOnAvatar, Target())).Z(15), 0.8f, 0.1f), 1.5f);
        CloseAfter(2);
    });
}

void CZunLyrItmAnima::OnUseItemBullet() {
    // The pictures point up and to the right.
    const auto aim = [this](float scale) {
        // A negative scale mirrors the picture. For a throw from right to bottom, aim(0.7) gives
        // (-0.7, -0.7), down and to the left; from left to bottom it gives (0.7, -0.7).
        const bool down = Target() == CZnSeatId::Bottom;
        const bool left = Target() == CZnSeatId::Left || (down && Thrower() == CZnSeatId::Right);
        return Point(left ? -scale : scale, down ? -scale : scale);
    };
    NtfPlayGuidge();
    const Point launcher = aim(0.7f);
    AddRemoveAction(Fade(PlayAt("daodan", Thrower(), kAboveAvatar).Scale(launcher.x, launcher.y), 2, 0.1f), 2);
    // The lambda is copied, as the local one is gone in two seconds. It asks for the seats again,
    // so the missile is aimed by where the players sit then.
    after(2, [this, aim] {
        const Point missile = aim(0.8f);
        Fade(Fly("ImgAnim/A_imgBullet01.png", kAboveAvatar, {{{250, 288}, {892, 288}, {307, 176}, kNowhere}},
                 {.removeAfter = 1})
                 .Scale(missile.x, missile.y),
             0.4f, 0.01f);
        after(0.5f, {this, &CZunLyrItmAnima::BlowUp});
    });
}

void CZunLyrItmAnima::AddBombAnima() {
    // One layer above the other items. It has faded after 0.4 seconds and is removed at 0.5.
    AddRemoveAction(Fade(PlayAt("baozha", Target(), kOnAvatar).Scale(AvatarScale()).Z(kItemZ + 1), 0.3f, 0.1f), 0.5f);
}

void CZunLyrItmAnima::BlowUp() {
    AddBombAnima();
    // The face comes in while the explosion is fading, between 0.3 and 0.4 seconds, which covers
    // the change.
    after(0.35f, {this, &CZunLyrItmAnima::AddBlackFace});
}

void CZunLyrItmAnima::AddBlackFace() {
    const BySeat places{{{56, 350}, {1082, 350}, {313, 177}, kNowhere}};
    // Faded at 1 + 0.5 = 1.5 seconds, half a second before the layer closes.
    AddRemoveAction(Fade(PlayAt("touxiang", Target(), places).Scale(AvatarScale()), 1, 0.5f), 1.5f);
    CloseAfter(2);
}
