// The link and the session: heartbeat, login, registration, the role, binding, resuming and logout.

#include <utility>

#include "GavoUtil/FindIn.h"
#include "GavoUtil/text/Calendar.h"
#include "tools/server/Player.h"
#include "tools/server/World.h"
#include "tools/server/accounts/Secrets.h"
#include "tools/server/base/Text.h"

namespace server {
namespace {

constexpr int32_t kManIcon = 1001;
constexpr int32_t kWomanIcon = 1002;

struct SessionKeys {
    std::map<int32_t, int32_t> byAccount;
};

int64_t LocalDayNumber(int64_t wallSeconds) {
    return (wallSeconds + LocalTime(wallSeconds).tm_gmtoff) / kSecondsPerDay;
}

/// The first login of a day renews the daily reward and forgets the counts named "today.".
void StartDay(Server& server, Account& player) {
    const int64_t now = server.timers.WallSeconds();
    const int64_t before = std::exchange(player.values[CZnVType::LoginTime], now);
    const int64_t daysPassed = LocalDayNumber(now) - LocalDayNumber(before);
    if (before == 0 || daysPassed <= 0) return;

    AccountFlags flags = player.Flags();
    int64_t& claimedDays = player.values[CZnVType::LoginDays];
    const bool unbroken = daysPassed == 1 && flags.Has(CAcf::DailyRewardTaken);
    if (!unbroken || claimedDays >= std::ssize(server.data.signIns)) claimedDays = 0;
    flags.Clear(CAcf::DailyRewardTaken);
    player.values[CZnVType::AccountFlags] = flags.Bits();
    player.values[CZnVType::GamesToday] = 0;
    std::erase_if(player.counts, [](const auto& count) { return count.first.starts_with("today."); });
}

void SendValues(Server& server, const Account& player, PlayerValuesBody first = {}) {
    for (const auto& [kind, value] : player.values) first.items.push_back({value, kind});
    server.Send(player, first);
}

/// The client opens the account's hand history on "ServerOK", so it must know the account by then.
void EnterGame(Server& server, Account& player) {
    StartDay(server, player);
    const CZnLvlItm* nextLevel = FindIn(server.data.levels, player.Value32(CZnVType::Level) + 1);
    const int64_t now = server.timers.WallSeconds();
    const int32_t key = server.State<SessionKeys>().byAccount[player.id] = NewSessionKey();

    if (nextLevel) player.values[CZnVType::LevelExperience] = nextLevel->lvlUpFp;
    SendValues(server, player,
               {{{player.id, CZnVType::AccountId},
                 {LocalTime(now).tm_wday, CZnVType::Weekday},
                 {key, CZnVType::NetKey},
                 {now, CZnVType::ServerTime}}});
    server.Send(player, PlayerTextsBody{player.nickname, player.signature});
    server.Notify(player, "ServerOK");
    server.loggedIn.Raise(server, player);
}

/// The account that a login request proves to be its own. Otherwise null, and the client has been told why.
Account* Authenticate(Server& server, Link& link, const LoginRecord& request) {
    const auto refuse = [&](std::string_view reason) {
        server.Notify(link, reason, GetSvrVer());
        return nullptr;
    };
    const std::string_view digest = request.passwordDigest.View();
    const bool registers = request.form == LoginForm::Registration;
    if (request.protocolVersion != GetSvrVer()) return refuse("VersionError");
    if (!IsPrintable(request.account.View()) || (registers && digest.empty())) return refuse("AccountInvalid");

    if (Account* account = server.accounts.FindByLogin(request.account.View())) {
        if (registers) return refuse("AccountExists");
        const std::string& hash = account->passwordHash;
        const bool proven = hash.empty() ? digest.empty() : PasswordMatches(hash, digest);
        return proven ? account : refuse("WrongPassword");
    }
    // Guest and channel accounts come into being at their first login; one with a password must be registered.
    if (!registers && !digest.empty()) return refuse("WrongPassword");
    Account* account = server.accounts.Create(request.account.Str());
    if (!account) return refuse("ServerFull");
    if (registers) account->passwordHash = HashPassword(digest, server.PasswordCost());
    return account;
}

template <class Body>
void LogIn(Server& server, Link& link, const Body& request) {
    link.account = nullptr;
    Account* player = Authenticate(server, link, request);
    if (!player) return;
    if (Link* former = server.LinkOf(*player)) {
        server.Notify(*former, "LoggedInElsewhere");
        former->account = nullptr;
    }
    link.account = player;
    if (player->HasRole()) {
        EnterGame(server, *player);
    } else {
        server.Notify(link, "RoleNone");
    }
}

void NameRole(Server& server, Link& link, const CreateRoleBody& request) {
    if (!link.account || link.account->HasRole()) return;
    if (!IsValidNickname(server, request.nickname.View())) return server.Notify(link, "NicknameInvalid");
    if (server.accounts.FindByNickname(request.nickname.View())) return server.Notify(link, "NicknameTaken");

    // The client learns of its first mails from the list that it asks for in the hall.
    Account& player = *std::exchange(link.account, nullptr);
    CreateRole(server, player, request.nickname.Str(), request.iconId == kManIcon ? kManIcon : kWomanIcon,
               request.sex == 0);
    link.account = &player;
    EnterGame(server, player);
    server.accounts.SaveIfChanged();
}

void Bind(Server& server, Account& player, const BindAccountBody& request) {
    const std::string_view login = request.account.View();
    const std::string_view digest = request.passwordDigest.View();
    if (!player.passwordHash.empty()) return server.Notify(player, "AlreadyBound");
    // A login request has room for one byte less than this one.
    const bool fits = FixedText<sizeof(LoginRecord::account)>(login).View() == login;
    if (!IsPrintable(login) || !fits || digest.empty()) return server.Notify(player, "AccountInvalid");
    if (server.accounts.FindByLogin(login)) return server.Notify(player, "BindNameTaken");

    player.login = login;
    player.passwordHash = HashPassword(digest, server.PasswordCost());
    SetFlag(server, player, CAcf::Guest, false);
    server.Notify(player, "Bound");
    server.accounts.SaveIfChanged();
}

void Resume(Server& server, Link& link, const ResumeBody& request) {
    // The client also says this when it wakes up before it has entered the game.
    if (request.netKey == 0) return;
    if (!link.account) {
        Account* player = server.accounts.FindByLogin(request.account.View());
        const int32_t* key = player ? FindIn(server.State<SessionKeys>().byAccount, player->id) : nullptr;
        if (!key || *key != request.netKey) return server.Notify(link, "ResumeFailed");
        if (Link* former = server.LinkOf(*player)) former->Close();
        link.account = player;
    }
    // Whatever was sent while the link was down is lost.
    SendValues(server, *link.account);
    server.Notify(link, "Resumed");
}

void LogOut(Server& server, Link& link, const LogoutBody&) {
    if (link.account) server.State<SessionKeys>().byAccount.erase(link.account->id);
    link.account = nullptr;
}

void Beat(Server&, Link& link, const HeartbeatBody&) {
    link.Send(HeartbeatReplyBody{});
}

const Topic kLogin("login", [](Server& server) {
    server.On(Beat);
    server.On(&LogIn<AccountLoginBody>);
    server.On(&LogIn<GameLoginBody>);
    server.On(NameRole);
    server.On(Bind);
    server.On(Resume);
    server.On(LogOut);
});

}  // namespace
}  // namespace server
