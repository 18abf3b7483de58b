#pragma once

#include "screens/lobby/rooms/OptionPicker.h"
#include "screens/lobby/rooms/RoomScreen.h"

/// Asks for a new friend room's name and password. The protocol has no place for the four options.
class CZunLyrCreatRoom final : public RoomScreen {
public:
    static CZunLyrCreatRoom* create();

private:
    bool init() override;
    void AddPlayer();
    void AddPickers();
    /// At most one list is open.
    void Toggle(const OptionPicker& picker);
    void OnClickCreate();

    CZunEditor* name_ = nullptr;
    CZunEditor* password_ = nullptr;
    std::array<OptionPicker, 4> pickers_;
};
