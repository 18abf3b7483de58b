/*
 * Checks when actions, delays and timers run, and what stops them. Each test attaches work to a
 * node, steps the fixture's clock and reads what was counted or moved. Removal from the scene is
 * the recurring edge: it cancels a node's own work and may free the node while a callback is still
 * running.
 */
#include "engine/actions/Actions.h"
#include "tests/engine/SceneFixture.h"

namespace engine {
namespace {

using Timing = SceneFixture;

class Ticker : public Node {
public:
    void Tick(float seconds) { ticks.push_back(seconds); }
    void Ring() { ++rings; }
    void RemoveParent() { parent()->removeFromParent(); }

    std::vector<float> ticks;
    int rings = 0;
};

TEST_F(Timing, ActionsWaitForTheSceneAndReadTheirStartAtTheFirstStep) {
    const Ref<Node> node = create();
    node->runAction(act::moveTo(1, {100, 0}));
    // Outside the scene no time passes for the action, however many frames go by.
    Wait(5);
    EXPECT_EQ(node->x(), 0);

    // The move starts from this 50, not from the 0 at the time of the call, so halfway to 100 is
    // 75.
    node->setX(50);
    node->setVisible(false);
    scene()->addChild(node);
    Wait(0.5);
    EXPECT_NEAR(node->x(), 75, 0.01);
    Wait(0.5);
    EXPECT_EQ(node->x(), 100);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Timing, ADelayOfNothingFiresOnTheNextStepAndNeverInline) {
    auto* node = Add<Ticker>();
    int calls = 0;
    node->after(-1, [&] {
        ++calls;
        // Work added during a step waits for the next one, even with a delay of zero.
        node->after(0, [&] { ++calls; });
        node->scheduleOnce(&Ticker::Ring, 0);
    });
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(std::pair(calls, node->rings), std::pair(1, 0));
    Frame();
    EXPECT_EQ(std::pair(calls, node->rings), std::pair(2, 1));
}

TEST_F(Timing, CompositesCarryTheirSpareTimeOver) {
    Node* node = Add();
    int rounds = 0;
    // A frame is longer than half the delay, so without carrying time over each round would take
    // two frames and one second would give 30 rounds, not 40.
    node->runAction(act::forever({act::delay(0.025f), act::call([&] { ++rounds; })}));
    node->runAction(act::forever(act::show()));
    // Takes 0.4 + 3 * 0.2 = 1 second. The jump lands at its starting height, so y is 3 * 5 = 15.
    node->runAction(act::sequence({act::parallel({act::scaleTo(0.2f, 2), act::jumpBy(0.4f, {10, 0}, 30, 2)}),
                                   act::repeat(3, act::moveBy(0.2f, {0, 5}))}));
    Wait(1);
    EXPECT_EQ(rounds, 40);
    EXPECT_EQ(node->scaleX(), 2);
    EXPECT_NEAR(node->x(), 10, 0.001);
    EXPECT_NEAR(node->y(), 15, 0.001);
}

TEST_F(Timing, SchedulingAgainChangesTheIntervalAndCleanUpCancels) {
    const Ref<Ticker> node = Add<Ticker>();
    node->schedule(&Ticker::Tick, 5);
    Wait(0.25);
    // The 0.25 seconds already waited still count: the ticks come at 0.5 and 1 second. A fresh
    // start would give one tick, not two.
    node->schedule(&Ticker::Tick, 0.5);
    Wait(0.75);
    ASSERT_EQ(node->ticks.size(), 2u);
    EXPECT_NEAR(node->ticks[0], 0.5, 0.001);

    Add()->addChild(node);
    Wait(0.5);
    EXPECT_EQ(node->ticks.size(), 3u) << "a change of parent keeps the timer";
    // The reference keeps the node alive, so its return to the scene shows that the timer is gone
    // for good.
    node->removeFromParent();
    scene()->addChild(node);
    Wait(1);
    EXPECT_EQ(node->ticks.size(), 3u);
}

TEST_F(Timing, ANodeMayRemoveItsParentInsideItsOwnCallback) {
    auto* node = create<Ticker>();
    const Weak<Node> watched = node;
    Add()->addChild(node);
    bool aliveAfterRemoval = false;
    bool wentOn = false;
    const auto remove = [&] {
        node->RemoveParent();
        // The parent held the last lasting reference, so the engine itself must keep the node
        // alive until the callback returns.
        aliveAfterRemoval = watched;
    };
    node->runAction(act::sequence({act::call(remove), act::call([&] { wentOn = true; })}));
    node->schedule(&Ticker::RemoveParent);
    Frame();
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_FALSE(wentOn);
    EXPECT_FALSE(watched);
}

TEST_F(Timing, ACallbackWhoseTargetHasDiedIsSkipped) {
    auto* target = Add<Ticker>();
    bool called = false;
    // The delays belong to other nodes, so the target's removal does not cancel them; they must
    // notice its death themselves.
    Add()->after(1, {target, &Ticker::Ring});
    Add()->after(1, {target, [&] { called = true; }});
    target->removeFromParent();
    Wait(2);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
