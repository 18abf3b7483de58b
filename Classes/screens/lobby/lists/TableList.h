#pragma once

#include <vector>

#include "GavoCtrl/Button.h"
#include "config/records/BoardItem.h"
#include "protocol/client/AccountSenders.h"
#include "screens/lobby/lists/ListKind.h"
#include "stage/Screens.h"

class CZunViewLRCenter;
struct CZnTrtTbl;

/// Where the player picks a table: a carousel of the ordinary levels, and on a second tab of the VIP tables and
/// levels, which a row of antes filters.
class TableList : public CZunLayer {
public:
    /// Set by whoever opens the list: the seat is wanted beside the tables that are already open.
    bool inTable = false;

    /// The server's list of VIP tables has come.
    void RefLayerGB();

    void NtfEnterScene() override;
    void NtfExitScene() override;
    void RefMine() override;

protected:
    explicit TableList(const ListKind& kind) : kind_(kind) {}
    bool init() override;

    /// The VIP tables are asked for again whenever the list is opened, also when it is already open.
    template <class List>
    static List* Open(StageTag tag, const ListKind& kind) {
        CZnCSReqDT::PostToSever(kind.vipTables);
        return OpenScreen<List>(tag);
    }
    template <class List>
    static List* OnVipTab(List* list) {
        list->OnClickGbhome();
        return list;
    }

    const ListKind& Kind() const { return kind_; }
    virtual void ShowTab(bool vip);
    virtual void InitLayerPT();

    // TableListSeats.cpp
    void OnClickItem(const Node* levelCard);
    void OnClickTreat(const Node* vipCard);
    void OnClickJnTreat(const Node* tableOnCard) { OnClickTreat(tableOnCard); }
    void OnClickView(const Node* levelCard) const;

private:
    enum Child {
        kToOrdinary = 100,
        kToVip = 101,
        kCarousel = 1001,
        kBack = 2002,
        kTitle = 2003,
        kAllAntesButton = 2004,
        kFirstAnteButton = 2005,
        kVipBackground = 2012,
    };
    enum class Tab { Ordinary = 100, Vip = 101 };
    static constexpr int kAllAntes = 0;

    void AddDecoration();
    CZunButton* AddTabButton(std::string_view picture, std::string_view stencil, Child tag);
    void updateTablePlayerNum() const;
    void RequestVipTables() const;
    void OnClickPthome();
    void OnPTEvn();
    void OnClickGbhome();
    void OnChangeView(CZunButton* button, Tab tab);

    void InitLayerGB(int ante, bool fromFirstCard);
    void AddTreatTable(const CZnTrtTbl& table);
    void FinishCarousel(bool fromFirstCard);
    void UpDateTable();

    void FullScreenBtn();
    void RemoveAnteButtons();
    void RecaptionAnteButtons();
    void SelectAnteButton(CZunButton* button);
    void ScreenAnte(CZunButton* button);
    void ShowAllTable(CZunButton* button);

    const ListKind& kind_;
    bool vip_tab_ = false;
    int ante_filter_ = kAllAntes;
    CZunButton* selected_tab_ = nullptr;
    CZunButton* selected_ante_ = nullptr;
    std::vector<CZnBoardItm> vip_levels_;
    std::vector<CZnBoardItm> ante_row_;

    CZunViewLRCenter* carousel_ = nullptr;
    Sprite* title_ = nullptr;
    Sprite* vip_background_ = nullptr;
    CZunButton* to_ordinary_ = nullptr;
    CZunButton* to_vip_ = nullptr;
    std::vector<CZunButton*> ante_buttons_;  // "all" first, then one for each entry of the ante row
};
