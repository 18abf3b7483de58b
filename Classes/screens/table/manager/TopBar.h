#pragma once

#include <array>

#include "GavoCtrl/GavoLayer.h"
#include "screens/table/manager/TableManager.h"

class CZunButton;
namespace engine {
class Progress;
}

/// The bar of one switch button for each open table, and the button that adds one. An index that has no button is
/// ignored.
class CZunTableMngTop final : public CZunLayer {
public:
    /// A button for each table the player can open, and a spare one that stays hidden.
    static constexpr int kSwitchCount = 5;
    /// The switch buttons follow one another from the first tag.
    enum Child { kAddTable = 107, kFirstSwitch = 112 };

    explicit CZunTableMngTop(CZunTableMng& manager) : manager_(manager) {}
    bool init() override;

    /// Lays the buttons out for the open tables, and selects the active one's.
    void HeightLightSwitchBTN();
    /// Lights the button of a table that waits for the player.
    void ShowSwitchflag(int index);
    /// A veil over the button lifts with each deal.
    void RefDealProgress(int index, int dealNumber);
    /// Offers a further table while the player's tables, open here or not, leave room for one.
    void RefAddButton();
    /// The later tables move one button to the left, with their lights and veils.
    void RemoveSwitch(int index);

    CZunButton* SwitchButton(int index) const { return switches_.at(index).button; }
    bool IsLit(int index) const { return switches_.at(index).light->isVisible(); }

private:
    struct Switch {
        CZunButton* button = nullptr;
        engine::Progress* veil = nullptr;
        Sprite* light = nullptr;
    };

    void AddTableSwitchBTN();
    Switch AddBTNSwitchTable(int index);
    void AddBTNNewTable();
    void EnableTableSwitchBTN(int tableCount);
    /// Selects the button, and puts its light out.
    void ActiveTableSwitchBTN(int index);
    Switch* Find(int index) { return index >= 0 && index < std::ssize(switches_) ? &switches_[index] : nullptr; }
    void OnClickSwitchTable(int index);

    CZunTableMng& manager_;
    std::array<Switch, kSwitchCount> switches_;
    CZunButton* add_button_ = nullptr;
};
