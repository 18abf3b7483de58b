#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "screens/Screen.h"
#include "tools/drive/BareStage.h"
#include "tools/drive/Driver.h"

using drive::PushBlankScreen;
using drive::Shows;
using testing::ElementsAre;
using testing::IsEmpty;

/// The running game with nothing on its stage.
class UiTest : public testing::Test, public drive::Driver {
protected:
    UiTest() { drive::ClearStage(); }

    /// A handler that notes the name in `heard_`.
    auto Note(std::string name) {
        return [this, name = std::move(name)] { heard_.push_back(name); };
    }
    /// What was noted since this was last asked.
    std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

    /// An invisible button that notes its name.
    Placed<CZunButton> AddProbe(CZunLayer* layer, std::string name, Rect area = {100, 100, 200, 100}) {
        return layer->Add(Button(area.size)).At(area.origin).OnTap(Note(std::move(name)));
    }
    static constexpr Point kOnProbe{200, 150};

    std::vector<std::string> heard_;
};
