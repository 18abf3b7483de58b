#pragma once

#include "GavoCtrl/GavoLayer.h"
#include "config/records/ChampItem.h"

class CZunButton;
class CZunGameInfojb;
class CZunText;

/// Asks for a tournament's figures, and has the detail screen read them a moment later.
/// It is also a one-line summary with a sign-up button, but the detail screen keeps it hidden.
class CZunLyrChmpInf final : public CZunLayer {
public:
    CZunLyrChmpInf() { setSize({840, 42}); }
    static CZunLyrChmpInf* create() { return engine::create<CZunLyrChmpInf>(); }

    void InitChmpInf(bool fromTable, const CZnChampItm* champ);
    void RefMine() override;

    // The summary.

    void InitDetail();
    void RefJoinBTN();
    void RefDynamicValue() override;

private:
    CZunGameInfojb* GetParent() const;
    void RefUpdateDetail();

    void RefDetail();
    void RefUpdateChmpRunTM();
    void OnClickApply();
    void OnClickEnter();
    void OnClickGiveUp();

    const CZnChampItm* champ_ = nullptr;
    CZunButton* button_ = nullptr;
    CZunText* state_ = nullptr;
    CZunText* count_caption_ = nullptr;
    CZunText* count_ = nullptr;
    CZunText* place_caption_ = nullptr;
    CZunText* place_ = nullptr;
    CZunText* fees_ = nullptr;
};
