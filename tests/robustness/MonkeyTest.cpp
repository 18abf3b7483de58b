// A player who taps, drags and types at random while the link comes and goes. A failure names its seed in the test's
// name; GAVO_MONKEYS=200 lets more of them loose.

#include <gtest/gtest.h>

#include <random>

#include "GavoCtrl/input/Editor.h"
#include "engine/Engine.h"
#include "model/flow/Machine.h"
#include "screens/Screen.h"
#include "screens/table/cards/CardSlot.h"
#include "tools/drive/Journeys.h"

namespace drive {
namespace {

class Monkey : public testing::TestWithParam<uint32_t> {
protected:
    // One roll is compared with rising limits, so an action's share is the gap between its limit
    // and the one before: 72 passes 62 and 70, stops below 78 and drags. With a focused editor,
    // rolls under 50 type and only 50 to 61 tap a control. Rolls 98 and 99 disturb the link, about
    // ten times in 500 steps.
    void Misbehave() {
        const size_t dice = Below(100);
        if (engine::keyboard::focus() && dice < 50) return TypeSomething();
        if (dice < 62) return TapAControl();
        if (dice < 70) return game_.Tap(AnyPoint());
        if (dice < 78) return game_.Drag(AnyPoint(), AnyPoint(), 0.1f);
        if (dice < 88) return DragACard();
        if (dice < 96) return game_.Wait(static_cast<float>(Below(6)));
        if (dice < 97) return game_.Back();
        if (dice < 98) return MinimiseForAMoment();
        DisturbTheLink();
    }

    /// Looks for the way out as a lost player would: with the back buttons, and else by trying things.
    void HeadForTheHall() {
        std::vector<Node*> exits;
        // Some screens are only a page of the one below, which has the back button.
        for (Node* control : Controls(Below(3) == 0 ? g_stage->Root() : static_cast<Node*>(g_stage->GetTop()))) {
            if (LooksLikeAnExit(*control)) exits.push_back(control);
        }
        // Even with an exit in sight, one try in four does something else, so an exit that leads
        // nowhere cannot hold up the search.
        if (!exits.empty() && Below(4) != 0) return game_.Tap(AnyOf(exits));
        Below(3) == 0 ? game_.Tap(AnyPoint()) : TapAControl();
    }

    bool IsInTheHall() const {
        CZunLayer* top = g_stage->GetTop();
        // A null top is ruled out first, since it would compare equal to a hall layer that is null
        // as well.
        return g_in_gm && !g_WaitHUD && top && top == g_stage->GetLayer(StageTag::Hall) && !top->IsBlocked();
    }

    void MendTheLink() {
        if (server::Link* link = game_.Server().LinkOf(me_)) link->stalled = false;
    }

    Driver game_{{.seed = GetParam()}};
    server::Account& me_ = Me(game_);

private:
    size_t Below(size_t limit) { return random_() % limit; }
    // Braces evaluate from left to right, so x is drawn before y whichever compiler builds this,
    // and a seed keeps its points.
    Point AnyPoint() { return {Below(1136), Below(640)}; }
    template <class T>
    T AnyOf(const std::vector<T>& choices) {
        return choices[Below(choices.size())];
    }

    static std::vector<Node*> Controls(const Node* within) {
        std::vector<Node*> controls = VisibleNodes();
        // The climb stops at within, or at null when the control lies elsewhere. With a null
        // within it ends at null for every node, so the list comes out empty.
        std::erase_if(controls, [within](Node* node) {
            const bool isControl =
                dynamic_cast<CZunButton*>(node) || dynamic_cast<CZunCell*>(node) || dynamic_cast<CZunEditor*>(node);
            while (node && node != within) node = node->parent();
            return !isControl || !node;
        });
        return controls;
    }

    // The texture may sit on a child, such as a sprite inside a button, so the search goes down
    // the whole subtree. It matches parts of names and minds their case.
    static bool LooksLikeAnExit(const Node& node) {
        const auto* picture = dynamic_cast<const Sprite*>(&node);
        const std::string name = picture && picture->texture() ? picture->texture()->name() : "";
        const auto isPartOfName = [&name](const char* word) { return name.find(word) != std::string::npos; };
        return std::ranges::any_of(std::array{"Back", "back", "fanhui", "Hall", "login"}, isPartOfName) ||
               std::ranges::any_of(node.children(), [](const Node* child) { return LooksLikeAnExit(*child); });
    }

    void TapAControl() {
        const std::vector<Node*> controls = Controls(g_stage->GetTop());
        if (controls.empty()) return game_.Wait(0.5f);
        const Point centre = AnyOf(controls)->worldBounds().center();
        game_.Press(centre);
        game_.Release(centre);
        // Often too soon for the screen to have settled.
        game_.Wait(static_cast<float>(Below(8)) * 0.1f);
    }

    void DragACard() {
        const auto slots = Visible<CZunCardNd>();
        if (slots.empty()) return TapAControl();
        // Two separate draws, so a card may be dropped on its own slot.
        game_.Drag(AnyOf(slots)->worldBounds().center(), AnyOf(slots)->worldBounds().center(), 0.1f);
    }

    void TypeSomething() {
        const auto text =
            AnyOf<std::string_view>({"7", "secret1", "扑克", "%s%n", "}{0x", "#3#", "@", "/debug", "\b", "\n"});
        game_.Type(text);
    }

    void MinimiseForAMoment() {
        engine::enterBackground();
        game_.Wait(2);
        engine::enterForeground();
    }

    void DisturbTheLink() {
        server::Link* link = game_.Server().LinkOf(me_);
        if (!link) return;
        if (Below(2) == 0) return link->Close();
        link->stalled = !link->stalled;
    }

    // Starts from the same seed as game_, so a failing run can be repeated.
    std::mt19937 random_{GetParam()};
};

TEST_P(Monkey, BreaksNothingAndFindsTheHallAgain) {
    EnterHall(game_);
    for (int step = 0; step < 500; ++step) {
        Misbehave();
        if (engine::isQuitRequested()) game_.Restart();
    }
    // A link left stalled could keep the hall out of reach, so the stall is lifted before the
    // search.
    MendTheLink();
    for (int step = 0; step < 2000 && !IsInTheHall(); ++step) HeadForTheHall();
    if (!IsInTheHall()) game_.Fail("seed " + std::to_string(GetParam()) + " does not find the hall");
}

uint32_t MonkeyCount() {
    const char* count = std::getenv("GAVO_MONKEYS");
    // atoi gives 0 for text that is no number, which leaves the range of seeds below empty.
    return count ? static_cast<uint32_t>(std::atoi(count)) : 8;
}

// Range leaves out its end: the default of 8 gives seeds 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seed, Monkey, testing::Range(1u, MonkeyCount() + 1), testing::PrintToStringParamName());

}  // namespace
}  // namespace drive
