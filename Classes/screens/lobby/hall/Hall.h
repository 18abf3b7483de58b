#pragma once

#include "GavoCtrl/GavoLayer.h"

class CZunLyrBtm;
class CZunLyrLeft;
class CZunLyrRight;

/// The main hall, which the player sees between tables: the hostess, the top list, the ways into play and the bottom
/// bar.
class CZunLyrMain final : public CZunLayer {
public:
    /// Closes every screen above the hall, or all of them when the hall has to be built.
    static CZunLyrMain* create();
    static CZunLyrMain* Find();

    CZunLyrBtm& Bar() const { return *bar_; }

    /// Offers the way back to a table at which the player still sits.
    void ShowHasTableFlag(bool show);
    /// Clears the floor for the next screen.
    void MoveOutLBR();
    /// Hands over to the tables.
    void NtfMoveOffLB();

    void NtfEnterScene() override;
    void NtfExitScene() override;
    void NtfExecute() override;
    void RefDynamicValue() override;
    void RefAntiReturn() override;

private:
    enum Child { kTopList = 1007, kModes, kBar, kContinueButton = 3001 };

    bool init() override;
    void AddHostess();
    void AddPanels();

    void LockFor(float seconds);
    void UnLockThis() { SetBlocked(false); }
    void OnFadeInOver();
    void ShowContinueLogin();
    void OnShowTableMng();
    /// The hall has no button for the history at present; the player card has.
    static void OnClickPokerHis();

    CZunLyrLeft* top_list_ = nullptr;
    CZunLyrRight* modes_ = nullptr;
    CZunLyrBtm* bar_ = nullptr;
};

/// Asks for the data that the hall and its neighbours show.
void SendInitReqMsg();
