#pragma once

#include "screens/lobby/rooms/OptionPicker.h"
#include "screens/lobby/rooms/RoomScreen.h"

/// Asks for a new friend room's name and password. The protocol has no place for the four options.
class CZunLyrCreatRoom final : public RoomScreen {
public:
    static CZunLyrCreatRoom* create();

private:
    /// The pickers from left to right: the number of hands, the hours, the points and the minutes of one hand.
    enum Picker : size_t { kNumber, kTime, kPoint, kSingle };

    bool init() override;
    void AddPlayer();
    void AddPickers();
    /// At most one list is open.
    void Toggle(const OptionPicker& picker);
    // The drop-down buttons of the four pickers, and the entries of their lists.
    void OnClickNumber() { Toggle(pickers_[kNumber]); }
    void OnClickTime() { Toggle(pickers_[kTime]); }
    void OnClickPoint() { Toggle(pickers_[kPoint]); }
    void OnClickSingle() { Toggle(pickers_[kSingle]); }
    void OnClickNumberItem(CZunCell* entry) { pickers_[kNumber].Pick(entry); }
    void OnClickTimeItem(CZunCell* entry) { pickers_[kTime].Pick(entry); }
    void OnClickPointItem(CZunCell* entry) { pickers_[kPoint].Pick(entry); }
    void OnClickSingleItem(CZunCell* entry) { pickers_[kSingle].Pick(entry); }
    void OnClickCreate();

    CZunEditor* name_ = nullptr;
    CZunEditor* password_ = nullptr;
    std::array<OptionPicker, 4> pickers_;
};
