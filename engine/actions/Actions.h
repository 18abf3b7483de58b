#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"

/// The actions that nodes run:  node->runAction(act::sequence({act::delay(1), act::fadeOut(0.5), act::remove()}));
/// An action never does anything before the next step, even with a duration of zero or less.
namespace engine::act {

Action moveTo(float seconds, Point position, Easing easing = Easing::Linear);
Action moveBy(float seconds, Point distance, Easing easing = Easing::Linear);
Action jumpBy(float seconds, Point distance, float height, int jumps);
Action jumpTo(float seconds, Point position, float height, int jumps);
Action scaleTo(float seconds, float scale, Easing easing = Easing::Linear);
Action scaleTo(float seconds, float scaleX, float scaleY, Easing easing = Easing::Linear);
Action scaleBy(float seconds, float factor, Easing easing = Easing::Linear);
/// Clockwise, by the shorter way round.
Action rotateTo(float seconds, float degrees, Easing easing = Easing::Linear);
Action rotateBy(float seconds, float degrees, Easing easing = Easing::Linear);
/// Turns the node around its upright axis, as a card is flipped: at 90 and 270 degrees it is seen edge on.
Action cameraTurn(float seconds, float fromDegrees, float byDegrees);

/// Fades start from the node's opacity of the moment, and concern only the node itself.
Action fadeTo(float seconds, uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

Action delay(float seconds);
Action show();
Action hide();
Action place(Point position);
/// Mirrors a sprite's picture left to right.
Action flipX(bool flipped);
/// Removes the node from its parent, with clean-up.
Action remove();

/// Calls a function, with the acting node or with nothing.
Action call(Callback<void(Node*)> callback);
template <class Target, class Function>
Action call(Target* target, Function function) {
    return call(Callback<void(Node*)>(target, std::move(function)));
}

/// Shows the pictures on a sprite one after another, once.
Action frames(std::vector<std::string> files, float secondsEach);

/// Hands `apply` each value on the way.
Action tween(float seconds, float from, float to, Callback<void(float)> apply, Easing easing = Easing::Linear);
/// The same by key, for a node that is a TweenTarget.
Action tween(float seconds, std::string key, float from, float to);

class TweenTarget {
public:
    virtual void updateTween(float value, const std::string& key) = 0;

protected:
    ~TweenTarget() = default;
};

/// An action of your own. At its first step `begin` returns the function that takes the progress, 0 to 1.
using Progress = std::function<void(float)>;
Action timed(float seconds, std::function<Progress(Node&)> begin, Easing easing = Easing::Linear);

Action sequence(std::vector<Action> actions);
Action parallel(std::vector<Action> actions);
Action repeat(int times, Action action);
Action forever(Action action);
/// Repeats a sequence.
Action forever(std::vector<Action> actions);

}  // namespace engine::act
