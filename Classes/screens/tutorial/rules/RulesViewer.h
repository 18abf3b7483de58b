#pragma once

#include "stage/PopupLayer.h"

/// The rules in full, under four tabs. It is not stacked: the settings menu adds it as its child, and it then comes
/// before the menu's own controls.
class CZunLyrHelp final : public PopupLayer {
public:
    enum Page { kNoPage = 0, kPlay = 100, kHandTypes, kRoyalties, kTournaments };

    CZunLyrHelp() : PopupLayer(kNoPop) {}
    static CZunLyrHelp* create() { return engine::create<CZunLyrHelp>(); }

    void NtfEnterScene() override {}
    void NtfExitScene() override;

private:
    bool init() override;
    void OnClickBack() override { NtfExitScene(); }

    void OnClickWanfa();
    void OnClickPaixing();
    void OnClickJiaFen();
    void OnClickBiSaiJieShao();
    /// For a tab of questions and answers, which the viewer does not have at present.
    void OnClickWenTi() { Choose(kNoPage); }

    /// Closes the other pages. True when this one is yet to be built.
    bool Choose(Page page);
    void CloseOtherLayer(Page kept);
};
