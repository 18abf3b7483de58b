/*
 * Sends touches, key input and table swipes through the engine's input calls and checks what the
 * nodes make of them. Touch listeners write letters into one shared log, so a single string shows
 * who was called and in what order. The table test steps frames between moves, since coasting and
 * springing back need time to pass.
 */
#include "engine/scene/TableView.h"
#include "engine/text/TextField.h"
#include "tests/engine/SceneFixture.h"

namespace engine {
namespace {

using Input = SceneFixture;

class Listener : public Layer {
public:
    Listener(std::string& log, char name, int priority, bool swallows) : log_(log), name_(name) {
        setTouchPriority(priority);
        setSwallowsTouches(swallows);
        setTouchEnabled(true);
    }
    // The log cannot be empty after the append, so this returns true and the layer also hears the
    // end of the touch.
    bool touchBegan(const Touch&) override { return !(log_ += name_).empty(); }
    void touchEnded(const Touch&) override { log_ += static_cast<char>(std::toupper(name_)); }

private:
    std::string& log_;
    char name_;
};

TEST_F(Input, TouchesGoByPriorityUntilOneSwallowsAndNeverToTheRemoved) {
    std::string log;
    Add<Listener>(log, 'c', 5, true);
    Add<Listener>(log, 'd', 5, true);
    // Called first for its lower priority, and gone before the release: hence a in the log but no
    // A.
    Node* first = Add<Listener>(log, 'a', -1, false);
    Add<Listener>(log, 'b', 0, false);
    input::touchDown(0, {});
    first->removeFromParent();
    Frame();
    input::touchUp(0, {});
    EXPECT_EQ(log, "abcBC");
}

TEST_F(Input, AFieldTakesTextByCharacterUntilReturn) {
    auto* field = Add<TextField>("昵称", "", 20);
    field->openKeyboard();
    EXPECT_EQ(field->shownText(), "昵称");
    keyboard::compose("pu");
    EXPECT_EQ(std::pair(field->shownText(), field->text()), std::pair(std::string("pu"), std::string()));
    keyboard::type("扑克");
    keyboard::deleteBackward();
    // The return ends the input, so b and the later c are dropped.
    keyboard::type("a\nb");
    keyboard::type("c");
    EXPECT_EQ(field->shownText(), "扑a");
}

struct Rows final : TableSource {
    size_t rowCount() const override { return 100; }
    float rowHeight() const override { return 50; }
    TableCell* cellForRow(size_t, TableCell* reusable) override {
        return reusable ? reusable : (++made, create<TableCell>());
    }
    void cellTapped(TableCell& cell) override { tapped.push_back(cell.index()); }

    int made = 0;
    std::vector<size_t> tapped;
};

TEST_F(Input, ATableViewReusesCellsCoastsAndTellsTapsFromDrags) {
    Rows rows;
    auto* view = Add<TableView>(rows, Size(200, 200));
    view->setTouchEnabled(true);
    const auto swipe = [](float from, float step) {
        input::touchDown(0, {50, from});
        for (int i = 1; i <= 5; ++i) {
            input::touchMove(0, {50, from + step * static_cast<float>(i)});
            Frame();
        }
        input::touchUp(0, {50, from + step * 5});
        Wait(3);
    };
    // A tap: y counts upwards, so 120 lies 80 below the top of the view, in row 1 (50 to 100).
    swipe(120, 0);
    swipe(180, -30);
    EXPECT_EQ(view->offset(), 0) << "it springs back from beyond the top";
    swipe(20, 30);
    EXPECT_GT(view->offset(), 400);
    // Four rows fill the view, and a fifth shows while the outer two are cut.
    EXPECT_LE(rows.made, 5);
    EXPECT_EQ(rows.tapped, std::vector<size_t>{1});
    // The rows die before the fixture shuts the scene down, so the view that uses them must go
    // first.
    view->removeFromParent();
}

}  // namespace
}  // namespace engine
