#pragma once

#include "screens/Screen.h"

/// The login screen's drawer with the list of servers, in builds that let the player choose.
class CZunLyrSvr final : public CZunLayer {
public:
    static CZunLyrSvr* create() { return engine::create<CZunLyrSvr>(); }

    /// Open until a server has been chosen.
    void NtfEnterScene() override;
    void NtfExitScene() override;

private:
    bool init() override;
    void InitLayer();
    void Select(CZunCell* cell);
    void OnClickViewItem(CZunCell* cell);
    void OnClickExpand();
    void MoveIn();
    void MoveOut();
    void Slide(float delay, bool expand);

    CZunButton* handle_ = nullptr;
    CZunCell* selected_ = nullptr;
    bool expanded_ = false;
};
