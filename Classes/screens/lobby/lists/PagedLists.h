#pragma once

// The table lists in an earlier look, which no screen opens at present.

#include "engine/scene/TableView.h"
#include "screens/lobby/lists/TableList.h"

class CZunGallery;

/// A table list whose ordinary tab shows two levels to a page, above a dot for each page.
class PagedTableList : public TableList {
protected:
    using TableList::TableList;

private:
    void ShowTab(bool vip) override;
    void InitLayerPT() override;
    void RemovePages();
    void AddPoints();
    void OnSwitchGallery();
    void OnChangePoint(int current);

    Weak<CZunGallery> pages_;
    Weak<Node> dots_;  // each tagged with its page's number
};

class CZunLyrPlaybz final : public PagedTableList {
public:
    CZunLyrPlaybz() : PagedTableList(kStandardList) {}
    static CZunLyrPlaybz* create() { return Open<CZunLyrPlaybz>(StageTag::StandardTables, kStandardList); }
};

class CZunLyrPlayBlood final : public PagedTableList {
public:
    CZunLyrPlayBlood() : PagedTableList(kBloodList) {}
    static CZunLyrPlayBlood* create() { return Open<CZunLyrPlayBlood>(StageTag::BloodTables, kBloodList); }
};

/// A standard level as the row of a table view. It swells while it is pressed.
class CGavoLyrPlaybzCell final : public engine::TableCell {
public:
    explicit CGavoLyrPlaybzCell(const CZnBoardItm& level);
    void setHighlighted(bool highlighted) override;
};
