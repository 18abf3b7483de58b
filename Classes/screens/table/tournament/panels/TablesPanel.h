#pragma once

#include "screens/table/tournament/panels/ListPanel.h"

class CZunButton;
struct CZnTblInf;

/// A tournament's running tables, each with a button to watch it.
class CZunLyrMatchTable final : public ListPanel {
public:
    CZunLyrMatchTable()
        : ListPanel({{"牌桌", 64}, {"人数", 225}, {"最高记分牌", 380}, {"最低记分牌", 565}, {"牌桌详情", 760}}) {}
    static CZunLyrMatchTable* create() { return engine::create<CZunLyrMatchTable>(); }

    /// Rebuilds the list from the data store.
    void RefTableInfor(int champId);

    // No screen uses the rest; see Spares.cpp.

    void NtfEnterScene() override { PopIn(kPopScale); }
    void NtfExitScene() override { PopOut(kPopScale); }
    /// A heading with the numbers of tables and players.
    void AddTopLabelRight();
    /// Selects a row, and previews who sits at its table.
    void OnChangeView(CZunCell* row);

private:
    static constexpr float kPopScale = 0.01f;
    enum Child { kPreview = 2, kWatchPreviewed };

    static void AddTableInfoToCell(CZunCell* row, const CZnTblInf& table);
    static void OnClickSider(CZunButton* button);

    int champ_id_ = -1;
    Weak<CZunCell> selected_;
};
