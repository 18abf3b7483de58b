/*
 * Builds the actions from a few bases: timed() for changes that take time, instantly() for single
 * changes, and inTurn() and parallel() for combining others. A run is given the seconds of a step
 * and returns nothing while it goes on, or the seconds it did not need once it ends. inTurn()
 * passes those on to the next action, so a chain loses no time at the joints. Start values are
 * read when a run starts, not when the action is built, which is why one action can serve many
 * nodes.
 */
#include "engine/actions/Actions.h"

#include <cmath>

#include "engine/actions/Timeline.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

using Step = Action::Step;
using SecondsLeft = std::optional<float>;

// Gives back all the seconds it received, so in a sequence the next action starts within the same
// step.
Action instantly(std::function<void(Node&)> change) {
    return Action([change = std::move(change)](Node&) -> Action::Run {
        return [change](const Step& step) {
            change(step.node);
            return step.seconds;
        };
    });
}

/// Follows a path of displacements by adding each step's share, so that several such moves add up.
Progress follow(Node& node, std::function<Point(float)> path) {
    return [&node, path = std::move(path), done = Point()](float t) mutable {
        const Point wanted = path(t);
        // `done` is the displacement already applied. For a distance of 10, progress 0.3 and then
        // 0.5 adds 3 and then 2, and a shift made by anything else in between is kept.
        node.setPosition(node.position() + (wanted - std::exchange(done, wanted)));
    };
}

Progress jump(Node& node, Point distance, float height, int jumps) {
    return follow(node, [=](float t) {
        // The phase runs from 0 to 1 within each jump. The parabola peaks at phase 0.5, where 4 *
        // height * 0.25 is the height, and at t = 1 the phase is 0 again, so the node lands
        // exactly at the distance.
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
        return distance * t + Point(0, 4 * height * phase * (1 - phase));
    });
}

Progress scale(Node& node, float toX, float toY) {
    return [&node, fromX = node.scaleX(), fromY = node.scaleY(), toX, toY](float t) {
        node.setScale(std::lerp(fromX, toX, t), std::lerp(fromY, toY, t));
    };
}

Progress rotate(Node& node, float by) {
    return [&node, from = node.rotation(), by](float t) { node.setRotation(from + by * t); };
}

/// Runs the actions in turn, `rounds` times over or without end.
Action inTurn(std::vector<Action> list, std::optional<size_t> rounds) {
    return Action([actions = std::make_shared<const std::vector<Action>>(std::move(list)), rounds](Node&) {
        // `done` counts finished actions, not rounds: with three actions and two rounds it stops
        // at 6, and a value of 4 picks index 1. The list is shared and constant, while each run
        // has its own counters. An empty list ends at once, even when endless.
        return [actions, rounds, done = size_t{0}, run = Action::Run()](const Step& step) mutable -> SecondsLeft {
            float seconds = step.seconds;
            size_t timeless = 0;
            while (!actions->empty() && (!rounds || done < *rounds * actions->size())) {
                // An endless round that takes no time must still let the frame go on.
                if (step.stopped || (!rounds && timeless >= actions->size())) return std::nullopt;
                if (!run) run = (*actions)[done % actions->size()].start(step.node);
                // Only the time left goes to the next action: if a step of 0.1 seconds ends a
                // delay that needed 0.04, the next one gets 0.06.
                const SecondsLeft left = run({step.node, seconds, step.stopped});
                if (!left) return std::nullopt;
                // Counts the actions in a row that used no time; one that used some sets it back
                // to 0.
                timeless = *left < seconds ? 0 : timeless + 1;
                seconds = *left;
                run = nullptr;
                ++done;
            }
            return seconds;
        };
    });
}

}  // namespace

Action timed(float seconds, std::function<Progress(Node&)> begin, Easing easing) {
    return Action([seconds = std::max(seconds, 0.f), begin = std::move(begin), easing](Node& node) {
        return [seconds, easing, progress = begin(node), elapsed = 0.0](const Step& step) mutable -> SecondsLeft {
            elapsed += step.seconds;
            // With a duration of zero this is true at the first step, so the division below never
            // has a zero divisor.
            const bool over = elapsed + kTimeTolerance >= seconds;
            // The last call gets exactly 1, so the change ends on its target whatever the step
            // lengths were. delay() has no progress function, hence the check.
            if (progress) progress(over ? 1 : ease(easing, static_cast<float>(elapsed / seconds)));
            if (!over) return std::nullopt;
            // The tolerance can end the action slightly early, when the difference is negative;
            // the time left must not be.
            return std::max(static_cast<float>(elapsed - seconds), 0.f);
        };
    });
}

Action moveTo(float seconds, Point position, Easing easing) {
    const auto begin = [position](Node& node) {
        return [&node, from = node.position(), position](float t) {
            // Sets the position outright, so unlike moveBy() it overrides other moves that run at
            // the same time.
            node.setPosition(std::lerp(from.x, position.x, t), std::lerp(from.y, position.y, t));
        };
    };
    return timed(seconds, begin, easing);
}

Action moveBy(float seconds, Point distance, Easing easing) {
    const auto begin = [distance](Node& node) { return follow(node, [distance](float t) { return distance * t; }); };
    return timed(seconds, begin, easing);
}

Action jumpBy(float seconds, Point distance, float height, int jumps) {
    return timed(seconds, [=](Node& node) { return jump(node, distance, height, jumps); });
}

Action jumpTo(float seconds, Point position, float height, int jumps) {
    // The distance is measured when the run starts, so it takes in whatever moved the node before.
    return timed(seconds, [=](Node& node) { return jump(node, position - node.position(), height, jumps); });
}

Action scaleTo(float seconds, float scale, Easing easing) {
    return scaleTo(seconds, scale, scale, easing);
}

Action scaleTo(float seconds, float scaleX, float scaleY, Easing easing) {
    const auto begin = [=](Node& node) { return scale(node, scaleX, scaleY); };
    return timed(seconds, begin, easing);
}

Action scaleBy(float seconds, float factor, Easing easing) {
    // The factor applies to the scale at the start of the run: from 0.5, a factor of 2 ends at 1.
    const auto begin = [factor](Node& node) { return scale(node, node.scaleX() * factor, node.scaleY() * factor); };
    return timed(seconds, begin, easing);
}

Action rotateTo(float seconds, float degrees, Easing easing) {
    // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the node turns
    // on to 370 instead of back through 340 degrees.
    const auto begin = [degrees](Node& node) { return rotate(node, std::remainder(degrees - node.rotation(), 360.f)); };
    return timed(seconds, begin, easing);
}

Action rotateBy(float seconds, float degrees, Easing easing) {
    const auto begin = [degrees](Node& node) { return rotate(node, degrees); };
    return timed(seconds, begin, easing);
}

Action cameraTurn(float seconds, float fromDegrees, float byDegrees) {
    return timed(seconds,
                 [=](Node& node) { return [=, &node](float t) { node.setTurn(fromDegrees + byDegrees * t); }; });
}

Action fadeTo(float seconds, uint8_t opacity) {
    return timed(seconds, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float t) {
            // Rounded rather than cut off: halfway from 255 to 0 gives 127.5, stored as 128.
            node.setOpacity(static_cast<uint8_t>(std::lround(std::lerp(from, opacity, t))));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action delay(float seconds) {
    return timed(seconds, [](Node&) { return Progress(); });
}

Action show() {
    return instantly([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instantly([](Node& node) { node.setVisible(false); });
}

Action place(Point position) {
    return instantly([position](Node& node) { node.setPosition(position); });
}

Action flipX(bool flipped) {
    return instantly([flipped](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFlipX(flipped);
    });
}

Action remove() {
    return instantly([](Node& node) { node.removeFromParent(); });
}

Action call(Callback<void(Node*)> callback) {
    return instantly([callback = std::move(callback)](Node& node) { callback(&node); });
}

Action frames(std::vector<std::string> files, float secondsEach) {
    std::vector<Action> steps;
    for (const std::string& file : files) {
        // The picture is looked up when the action is built, not each time it is shown.
        steps.push_back(instantly([frame = SpriteFrame::ofFile(file)](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFrame(frame);
        }));
        // The last picture gets its delay too, so three files at 0.1 seconds take 0.3 in all.
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

Action tween(float seconds, float from, float to, Callback<void(float)> apply, Easing easing) {
    const auto begin = [=](Node&) { return [=](float t) { apply(std::lerp(from, to, t)); }; };
    return timed(seconds, begin, easing);
}

Action tween(float seconds, std::string key, float from, float to) {
    return timed(seconds, [=](Node& node) {
        // The cast is made once per run. A node that is no TweenTarget gets no values, but the
        // action still takes its full time.
        return [=, target = dynamic_cast<TweenTarget*>(&node)](float t) {
            if (target) target->updateTween(std::lerp(from, to, t), key);
        };
    });
}

Action sequence(std::vector<Action> actions) {
    return inTurn(std::move(actions), 1);
}

Action parallel(std::vector<Action> actions) {
    return Action([actions = std::move(actions)](Node& node) {
        std::vector<Action::Run> runs;
        // All runs start before any of them steps, so each reads the node as it was before the
        // group changed it.
        for (const Action& action : actions) runs.push_back(action.start(node));
        return [runs = std::move(runs)](const Step& step) mutable -> SecondsLeft {
            float spare = step.seconds;
            bool over = true;
            for (Action::Run& run : runs) {
                if (!run || step.stopped) continue;
                const SecondsLeft left = run(step);
                // A finished run is emptied and skipped from then on, while the others continue.
                if (left) run = nullptr;
                // The group's spare time is that of the run that ends last: if two end in one step
                // with 0.08 and 0.03 seconds left, it is 0.03. An empty group returns the whole
                // step.
                spare = std::min(spare, left.value_or(0));
                over = over && left;
            }
            return over ? SecondsLeft(spare) : std::nullopt;
        };
    });
}

Action repeat(int times, Action action) {
    // A negative count becomes 0, which ends at once without running the action.
    return inTurn({std::move(action)}, std::max(times, 0));
}

Action forever(Action action) {
    return inTurn({std::move(action)}, std::nullopt);
}

Action forever(std::vector<Action> actions) {
    return inTurn(std::move(actions), std::nullopt);
}

}  // namespace engine::act
