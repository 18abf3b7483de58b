#pragma once

#include "stage/PopupLayer.h"

class CZunCell;
class CZunGallery;

/// The royalties and the hand types at a glance, on a panel that slides in over the table's left edge.
class CZunRule final : public PopupLayer {
public:
    /// The panel places itself off the edge.
    static CZunRule* create();

    void NtfEnterScene() override;
    void NtfExitScene() override;
    bool touchBegan(const Touch& touch) override { return TouchInsideOrClose(touch); }

private:
    enum Page { kRoyalties = 1, kHandTypes };

    bool init() override;
    CZunCell* AddGalyPage(Page page);
    static void InitCardType(CZunCell* page);

    void OnClickAdd() { TurnTo(kRoyalties); }
    void OnClickStyle() { TurnTo(kHandTypes); }
    void OnSwitchGallery();
    void TurnTo(Page page);
    void SelectTab(Page page);

    CZunGallery* gallery_ = nullptr;
    CZunButton* royalties_tab_ = nullptr;
    CZunButton* hand_types_tab_ = nullptr;
};
