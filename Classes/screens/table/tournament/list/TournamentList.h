#pragma once

#include "GavoCtrl/Button.h"
#include "GavoCtrl/Choice.h"

class CZunCell;
class CZunLyrBtm;
class CZunViewLR;

/// The tabs. Each is the group of "Table/Champ.csv" that it lists.
enum class CZunPlayjbTag { Free = 1, Coins, Ticket };

/// Today's and tomorrow's tournaments, as cards.
class CZunLyrPlayjb final : public CZunLayer {
public:
    static CZunLyrPlayjb* create();

    /// Builds the selected tab's cards anew.
    void RefSignIcon();

    void NtfEnterScene() override;
    void NtfExitScene() override;
    void RefDynamicValue() override;
    void RefAntiReturn() override;
    void RefMine() override;

private:
    enum Child { kBottomBar = 104 };

    bool init() override;
    void AddTabs();
    void OnChangeView(CZunButton* button, CZunPlayjbTag tab);
    void OnClickViewItem(CZunCell* card);

    CZunViewLR* list_ = nullptr;
    CZunLyrBtm* bar_ = nullptr;
    Choice<CZunButton> tab_button_;
    CZunPlayjbTag tab_ = CZunPlayjbTag::Free;
};
