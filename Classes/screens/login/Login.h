#pragma once

#include <string_view>

#include "screens/Screen.h"

/// Logs in, by itself as the last time or through its buttons, and connects to the game server.
class CZunLyrLgn final : public CZunLayer {
public:
    /// Closes everything above it.
    static CZunLyrLgn* create();
    static CZunLyrLgn* Find() { return FindOpenScreen<CZunLyrLgn>(StageTag::Login); }

    void NtfEnterScene() override { NtfLoginFadeIn(); }
    void NtfExitScene() override;
    void NtfExecute() override;

    /// Logs in the way that was stored, or shows the notice to a player who has never logged in.
    void QuickLogin();
    void ShowNoticeLayer();
    /// Opens the account-and-password panel.
    void ShowLoginAccount();
    void CloseAccountPanel();

    /// Connects, and sends the game account's login once the link is up.
    void DoLoginGame();
    /// Gives up a login that is under way.
    void ResetLyrLgn();

    // With several ways to log in, the buttons fly onto the screen and off it again.
    void BtnMoveOut();
    void BtnMoveIn();

private:
    enum Child { kServerPanel = 9900, kAccountPanel, kGuest = 9906, kAccount, kQQ, kWeChat, kWeibo };
    struct ButtonLook;

    bool init() override;
    void AddStar(Point place, float before, float rest);
    void NtfLoginFadeIn();
    void OnFadeInOver();
    void AddButtons();
    Placed<CZunButton> AddLoginButton(const ButtonLook& look);
    void FlyButton(Child tag, float delay, float seconds, Point target);
    void EnableLoginBtn(bool enabled);
    void MoveOutSvrLyr();

    void LogInWithSavedPassword();
    void OnClickAccount();
    void OnClickGuest();
    void OnClickQQ();
    void OnClickWeixin();
    void OnClickWeiBo();
    void BeginSocialLogin(std::string_view event);
    void ShowNewLyer();
    void Update();

    /// A guest logs in with the game's own request instead of the account's.
    bool guest_ = false;
};
