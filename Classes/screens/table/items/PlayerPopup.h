#pragma once

#include "stage/PopupLayer.h"

class CZunCell;
class CZunLyrTable;
struct CZnIntActItemInI;

/// Opens beside another player's avatar: a button for his profile, and the items that can be thrown at him.
class CZunLyrFloatWindow final : public PopupLayer {
public:
    CZunLyrFloatWindow(CZunLyrTable& table, int32_t targetId, bool leftSeat)
        : PopupLayer(kNoPop), table_(table), target_id_(targetId), left_seat_(leftSeat) {}
    /// For the left seat, and for the right one.
    static CZunLyrFloatWindow* createA(CZunLyrTable& table, int32_t targetId);
    static CZunLyrFloatWindow* createB(CZunLyrTable& table, int32_t targetId);

    /// Shows how many pieces of the item touched last the bag now holds.
    void RefActItemNum();

    void NtfExitScene() override;
    bool touchBegan(const Touch& touch) override { return isVisible() && TouchInsideOrClose(touch); }

private:
    bool init() override;
    void InitBottonLayers();
    CZunCell* InitOneCell(const CZnIntActItemInI& item);
    static void AddCountBadge(CZunButton* button, int owned);
    /// Brings the seat's name and chips back.
    void SeatItemsMoveOut();
    /// Whether the player only watches.
    bool IsView() const;

    void OnClickUserInfo();
    void OnClickTank(CZunButton* button);
    void TryPostToSever(int itemId, int count);

    CZunLyrTable& table_;
    const int32_t target_id_;
    const bool left_seat_;
    size_t item_count_ = 0;
    Weak<CZunButton> selected_;  // the item button touched last, with its item's id as user value
};
