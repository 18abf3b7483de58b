#pragma once

#include <vector>

#include "screens/table/history/HistoryPages.h"
#include "stage/PopupLayer.h"

class CZunCell;
class CZunGallery;

/// One table's rounds, a page for each.
class CZunHistory final : public PopupLayer {
public:
    explicit CZunHistory(bool slides) : PopupLayer(kNoPop), slides_(slides) {}
    /// On the stage, over a running table: it drops in from above.
    static CZunHistory* createA();
    /// For the list of tables to add as its child.
    static CZunHistory* createB() { return engine::create<CZunHistory>(false); }

    /// Opens the table's last page.
    void ShowHistory(CZnTableHis table);

    void NtfEnterScene() override;
    void NtfExitScene() override;

private:
    bool init() override;
    void AddPageButtons();
    void AddGalyPage();
    /// Fills a page when it is first needed.
    void OnSwitchGallery(CZunCell* cell);
    static void InitOnPage(CZunCell* cell, const HistoryPage& page);

    void OnClickLeft();
    void OnClickRight();
    void TurnTo(int position);

    const bool slides_;
    CZnTableHis table_;
    std::vector<HistoryPage> pages_;  // of table_'s rounds
    CZunGallery* gallery_ = nullptr;
    Node* empty_note_ = nullptr;
};
