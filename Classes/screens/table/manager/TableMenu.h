#pragma once

#include "stage/PopupLayer.h"

/// The menu that drops down in the table's corner, and the only way to leave a table.
class CZunLyrReturn final : public PopupLayer {
public:
    explicit CZunLyrReturn(int32_t tableId) : PopupLayer(kNoPop), table_id_(tableId) {}
    /// A menu that is open stays bound to its own table.
    static CZunLyrReturn* create(int32_t tableId);

    bool touchBegan(const Touch& touch) override { return TouchInsideOrClose(touch); }

private:
    bool init() override;
    void OnClickHall();
    void OnClickBack() override;
    void OnClickPaiXing();
    void OnClickFriBtn();
    void OnClickMailBtn();
    void OnClickSysetBtn();
    void OnClickHelpBtn();

    int32_t table_id_;
};
