#pragma once

#include <array>

#include "GavoCtrl/GavoLayer.h"

class CZunButton;

/// The hall's four ways into play.
class CZunLyrRight final : public CZunLayer {
public:
    static CZunLyrRight* create() { return engine::create<CZunLyrRight>(); }

    /// Flies the buttons out of the screen's edge, into view.
    void BtnMoveOut();
    /// Flies them back behind the edge.
    void BtnMoveIn();

    void NtfEnterScene() override {}
    void NtfExitScene() override;
    void NtfExecute() override { BtnMoveOut(); }

private:
    bool init() override;
    void AddButtons();

    void OnClickQuick();
    void OnClickChamp();
    void OnClickStandard();
    void OnClickBlood();
    /// The friend rooms have no button at present; an activity leads to them.
    void OnClickRoom();
    /// Opens a list once the hall's panels have left.
    void LeaveFor(std::string_view event, Callback<void()> openList);

    std::array<CZunButton*, 4> buttons_{};  // from the top down
};
