#pragma once

#include "stage/PopupLayer.h"

class CZunCell;
class CZunView;
struct CZnTableHis;

/// The tables that the player has sat at. A tap on one opens its rounds.
class CZunLyrHisList final : public PopupLayer {
public:
    CZunLyrHisList() : PopupLayer(kNoPop) {}
    static CZunLyrHisList* create();

    void InitPokerList();

private:
    bool init() override;
    CZunCell* MakeRow(const CZnTableHis& table);

    void OnClickViewItem(int tableId, int startTime);
    void OnClickClear();
    void OnClickSure();

    CZunView* list_ = nullptr;
    CZunButton* clear_ = nullptr;
    Node* empty_note_ = nullptr;
};
