// The ways to log in, from the login screen's buttons to the request on the wire.

#include "GavoUtil/BuildSwitches.h"
#include "GavoUtil/Log.h"
#include "GavoUtil/Settings.h"
#include "config/Deployment.h"
#include "net/Connection.h"
#include "platform/account/Credentials.h"
#include "platform/account/GameAccount.h"
#include "protocol/client/AccountSenders.h"
#include "screens/login/Login.h"
#include "screens/login/account/AccountLogin.h"
#include "stage/prompts/Notice.h"

using credentials::LoginType;

namespace {

// Without the server list the default id is used and the stored choice is ignored. The result is
// still null when the default id is unknown too, so the caller has to allow for that.
const CZnSvrUrl* ChosenServer() {
    const int id = IsOnSvrList() ? GetZunInt(setting::kLastServer) : kDefaultServerId;
    if (const CZnSvrUrl* server = g_GmNet2->GetSvrUrl(id)) return server;
    ZunPrint(CZnLogLvl::Warn, "---> Unknown SvrID: val = %d", id);
    return g_GmNet2->GetSvrUrl(kDefaultServerId);
}

}  // namespace

void CZunLyrLgn::QuickLogin() {
    switch (credentials::StoredLoginType()) {
        case LoginType::Never: return ShowNoticeLayer();
        case LoginType::Guest: return g_GmAcc->NtfAccLogin(ZunGenAccount(), "");
        case LoginType::Account: return LogInWithSavedPassword();
        case LoginType::QQ: return g_GmAcc->QQQuickLogin();
        case LoginType::WeChat: return g_GmAcc->WeChatQuickLogin();
        case LoginType::Weibo: return g_GmAcc->SinaQuickLogin();
    }
}

// The stored digest is passed on as it is, while the account name goes through GenRealAcc first.
void CZunLyrLgn::LogInWithSavedPassword() {
    const std::string digest = GetZunString(setting::kPasswordDigest);
    // An empty digest would log in as a guest of that name.
    if (digest.empty()) return ShowLoginAccount();
    g_GmAcc->NtfAccLogin(CZunGmAcc::GenRealAcc(GetZunString(setting::kTypedAccount)), digest);
}

// Stands above the account panel, which has Z 100 and priority -1.
void CZunLyrLgn::ShowNoticeLayer() {
    Add(CGavoNotice::create()).Z(1000).Priority(-2);
}

// Neither guest_ nor the form changes here; ShowLoginAccount sets both when the password panel is
// to open.
void CZunLyrLgn::OnClickAccount() {
    g_GmAnaly->NtfOnEvent("点账号登陆");
    NtfPlayDefBtnSnd();
    g_GmAcc->OnClickLogin();
}

void CZunLyrLgn::OnClickGuest() {
    guest_ = true;
    g_GmAcc->SetForm(LoginForm::GuestOrChannel);
    EnableLoginBtn(false);
    MoveOutSvrLyr();
    after(0.2f, {this, &CZunLyrLgn::ShowNewLyer});
    g_GmAnaly->NtfOnEvent("点游客登陆");
}

void CZunLyrLgn::OnClickQQ() {
    BeginSocialLogin("点QQ登陆");
    g_GmAcc->QQLogin();
}

void CZunLyrLgn::OnClickWeixin() {
    BeginSocialLogin("点微信登陆");
    g_GmAcc->WeChatLogin();
}

void CZunLyrLgn::OnClickWeiBo() {
    BeginSocialLogin("点微博登陆");
    g_GmAcc->SinaLogin();
}

// Has to run before the platform's login is started: Update later reads guest_ to choose the
// request, and a guest attempt given up earlier would have left it true.
void CZunLyrLgn::BeginSocialLogin(std::string_view event) {
    g_GmAnaly->NtfOnEvent(event);
    guest_ = false;
    g_GmAcc->SetForm(LoginForm::GuestOrChannel);
    MoveOutSvrLyr();
}

void CZunLyrLgn::ShowLoginAccount() {
    g_GmAcc->SetForm(LoginForm::Password);
    guest_ = false;
    MoveOutSvrLyr();
    after(0.2f, {this, &CZunLyrLgn::ShowNewLyer});
}

// Acts on guest_ as it is when the delay ends, not as it was when the call was scheduled. The
// guest type is stored before the login is tried, so QuickLogin repeats it next time whatever the
// outcome. The check for the panel keeps two pending calls from opening it twice.
void CZunLyrLgn::ShowNewLyer() {
    if (guest_) {
        credentials::StoreLoginType(LoginType::Guest);
        g_GmAcc->NtfAccLogin(ZunGenAccount(), "");
    } else if (!child(kAccountPanel)) {
        Add(CZunSubLogin::create()).Z(100).Tag(kAccountPanel).Priority(-1)->NtfEnterScene();
    }
}

void CZunLyrLgn::CloseAccountPanel() {
    if (auto* panel = child<CZunLayer>(kAccountPanel)) panel->NtfExitScene();
}

void CZunLyrLgn::MoveOutSvrLyr() {
    if (auto* panel = child<CZunLayer>(kServerPanel)) panel->NtfExitScene();
}

// Only starts the connection; Update then watches for the result. With no known server the
// deployment's host and port are used, and the server id keeps its former value.
void CZunLyrLgn::DoLoginGame() {
    const CZnSvrUrl* server = ChosenServer();
    g_GmAcc->SetServerName(server ? server->name : "Unknown");
    if (server) g_GmAcc->SetServerId(server->blockId);

    NtfBeginWait("正在登录 ...");
    g_GmNet2->InitNetAsio(server ? server->host : g_deployment.gameHost, server ? server->port : g_deployment.gamePort);
    schedule(&CZunLyrLgn::Update);
}

// Polls the link. While it is neither up nor failed, nothing happens until the next call; once it
// is up, polling stops first, so the login is sent a single time.
void CZunLyrLgn::Update() {
    if (!g_GmNet2) return;
    if (g_GmNet2->IsConnected()) {
        unschedule(&CZunLyrLgn::Update);
        // The busy indicator takes the touches until the answer, and after a refusal the player needs the buttons.
        EnableLoginBtn(true);
        guest_ ? CZnCSLogin::PostToSever() : CZnCSLgnAcc::PostToSever();
    } else if (g_GmNet2->IsFailed()) {
        ResetLyrLgn();
        ShowRedTip("无法登陆到服务器");
    }
}

// Also used by the role screen on the way back. With the polling stopped, a link that comes up
// later sends no login. The connection and guest_ are left as they are.
void CZunLyrLgn::ResetLyrLgn() {
    NtfEndWait();
    EnableLoginBtn(true);
    unschedule(&CZunLyrLgn::Update);
}
