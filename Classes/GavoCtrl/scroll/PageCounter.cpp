/*
 * Builds the strip and the counter labels for any pager node and writes the numbers into them. The
 * labels get a higher Z than the strip, so they can be added in either order.
 */
#include "GavoCtrl/scroll/PageCounter.h"

#include "GavoCtrl/Placed.h"
#include "GavoCtrl/helpers/Sprites.h"
#include "GavoCtrl/text/Labels.h"
#include "GavoUtil/text/Format.h"

namespace {

constexpr Size kCounterSize{120, 32};

}  // namespace

void AddCounterStrip(Node& pager, std::string_view picture) {
    AddTo(&pager, Picture(picture)).CornerAt(0, 0).Stretch({pager.width(), kCounterSize.height}).Z(50);
}

Label* AddCounter(Node& pager, CounterSide side) {
    auto* counter = engine::create<Label>("", Getfont(), 24, kCounterSize, HAlign::Center, VAlign::Center);
    // In a pager 300 wide the right counter starts at 180.
    return AddTo(&pager, counter).CornerAt(side == CounterSide::Left ? 0 : pager.width() - kCounterSize.width, 0).Z(60);
}

void SetCounter(Label& counter, int number, int total) {
    counter.setText(Format("%02d/%02d", number, total));
}
