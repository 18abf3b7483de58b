#pragma once

#include "GavoCtrl/GavoLayer.h"

class CZunButton;

/// A drawer at the screen's left edge with a list for a table's spectators. No screen opens it yet.
class CZunLyrSider final : public CZunLayer {
public:
    static CZunLyrSider* create() { return engine::create<CZunLyrSider>(); }

    void NtfEnterScene() override {}
    void NtfExitScene() override { MoveOut(); }

private:
    bool init() override;
    void MoveIn();
    void MoveOut();
    Action SlideTo(float toX) const;
    void OnMoveInEvn();
    void OnMoveOutEvn();
    void OnClickExpand() { expanded_ ? MoveOut() : MoveIn(); }

    CZunButton* handle_ = nullptr;
    bool expanded_ = true;
};
