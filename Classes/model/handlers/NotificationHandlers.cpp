// What the game does about each server notification. These reach up into the stage and the screens.
// The busy indicator has ended before any of them runs.

#include <algorithm>
#include <charconv>

#include "GavoCtrl/text/Markup.h"
#include "GavoUtil/text/Format.h"
#include "GavoUtil/text/Numbers.h"
#include "GavoUtil/text/Strings.h"
#include "config/Lookups.h"
#include "model/flow/GameStates.h"
#include "model/flow/Notifications.h"
#include "net/Connection.h"
#include "platform/analytics/Analytics.h"
#include "screens/shop/rewards/LoginCalendar.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/tournament/SignUp.h"
#include "stage/Screens.h"
#include "stage/prompts/MessageBox.h"
#include "stage/prompts/Tips.h"

namespace {

using Row = const CNtfInI&;
using Notice = const CNtfArgLcl&;

// A row's text is never a format: its placeholders are replaced literally.
std::string Filled(std::string text, std::string_view value) {
    ZunReplace(text, "%s", value);
    return text;
}

std::string FilledNumber(std::string text, std::string_view number) {
    // Number placeholders become "%s" first because the number arrives as finished text. With
    // "500", "+%d" turns into "+%s" and then "+500".
    ZunReplace(text, "%d", "%s");
    ZunReplace(text, "%lld", "%s");
    return Filled(std::move(text), number);
}

// Returns ThenTip::No, so a handler can end with this call and the row's text is not shown a
// second time as a tip. Without onOk the button gets an empty handler.
ThenTip Box(std::string_view title, std::string_view text, CZunMessageBox::Handler onOk = {}) {
    ZunShowMsgBoxW(title, text, BoxStyle::OneButton)->SetBtnTextW(BoxButton::Middle, "确定", std::move(onOk));
    return ThenTip::No;
}

ThenTip Tip(std::string_view text) {
    NtfShowTipsW(text);
    return ThenTip::No;
}

// Registered for notifications that need no reaction. Leaving them out of the table would not
// silence them: a row whose handler is not found has its text shown as a tip.
ThenTip Nothing(Row, Notice) {
    return ThenTip::No;
}

/// A handler that shows the row's text in a box.
NotificationHandler InBox(std::string_view title) {
    // The lambda keeps only a view of the title and lives as long as its registration, so the
    // title must be a string literal or something else that lasts as long.
    return [title](Row row, Notice) { return Box(title, row.text); };
}

void StopConnection() {
    if (g_GmNet2) g_GmNet2->shutdown_net();
}

// The session and the account.

/// A handler for an account that may not stay: its box leads back to the login.
NotificationHandler ThrownOut(std::string_view title) {
    return [title](Row row, Notice) {
        // The connection is shut down as soon as the notice is handled, while ClearGameData waits
        // for the button.
        StopConnection();
        return Box(title, row.text, ClearGameData);
    };
}

template <class State>
ThenTip GoTo(Row, Notice) {
    // Only requests the switch, which the machine makes in a later update_delay, so the remaining
    // notices of this batch still run under the present state. The prototype is default-made, so
    // CZunGmRole arrives unmarked.
    g_stage->trans_to(State());
    return ThenTip::No;
}

ThenTip OnNtfVerEr(Row row, Notice notice) {
    g_stage->RecvVerError(row, notice.Low());
    return ThenTip::No;
}

// Several rows can share this callback and are told apart by name. A row with neither of the two
// names shows nothing at all.
ThenTip OnNtfAccDif(Row row, Notice) {
    if (row.name == "WrongPassword") return Box("帐号异常", row.text);
    return row.name == "BindNameTaken" ? Box("帐号重复", row.text) : ThenTip::No;
}

ThenTip OnNtfAccAddEr(Row row, Notice) {
    if (row.name == "AccountInvalid") return Box("帐号异常", row.text);
    // The condition groups as (AlreadyBound or ServerFull) ? box : nothing, because || binds
    // tighter than the conditional operator.
    return row.name == "AlreadyBound" || row.name == "ServerFull" ? Box("提示", row.text) : ThenTip::No;
}

ThenTip OnNtfWakeFaile(Row, Notice) {
    g_stage->ShowNetErMsg();
    return ThenTip::No;
}

ThenTip OnNtfShutdown(Row, Notice) {
    StopConnection();
    // ClearGameData runs here only when the login screen is found. The tip follows in both cases.
    if (FindScreen(StageTag::Login)) ClearGameData();
    return ThenTip::Yes;
}

// Tables and tournaments.

ThenTip OnNtfHasTable(Row row, Notice) {
    // Any other row that names this handler counts as having no table to return to, and hides the
    // button.
    if (row.name == "HasTable") {
        g_stage->AutoBackToTable();
    } else {
        g_stage->ShowBackTableBTN(false);
    }
    return ThenTip::No;
}

// Ignores the row, because the queue calls this with one that has only its callback filled in. The
// message is built from the notice: the sub id is the table and the value is the error, so sub id
// 7 with value 3 reports error 3 at table 7.
ThenTip OnNtfPickupEr(Row, Notice notice) {
    return Box("操作异常", Format("牌桌%d布牌错误%d", notice.subId, notice.Low()));
}

ThenTip OnNtfInviteView(Row row, Notice notice) {
    if (row.name != "InviteToWatch") return ThenTip::Yes;
    g_stage->RecvInviteView(notice.Low());
    return ThenTip::No;
}

ThenTip OnNtfLevelUp(Row, Notice notice) {
    // The level is reported even when no table manager exists to be told of it.
    g_GmAnaly->SetLevel(notice.Low());
    if (auto* manager = FindTableManager()) manager->NtfRecvLevelUp();
    return ThenTip::No;
}

/// The notice's text is the id of the table at which the beans were earned.
ThenTip OnNtfGetReturn(Row row, Notice notice) {
    int32_t tableId = 0;
    // Text that does not start with a number, or holds one too large for 32 bits, leaves tableId
    // at 0. "12" gives table 12.
    std::from_chars(notice.text.data(), notice.text.data() + notice.text.size(), tableId);
    if (auto* manager = FindTableManager())
        manager->NtfRecvReturn(tableId, FilledNumber(row.text, GavoNumTransfer(notice.value)));
    return ThenTip::No;
}

ThenTip OnNtfBackHall(Row, Notice) {
    if (auto* manager = FindTableManager()) manager->BackToMain();
    return ThenTip::No;
}

ThenTip OnNtfChampSign(Row row, Notice notice) {
    // Only the row that confirms the sign-up refreshes the screens, with the tournament's id from
    // the value. The tip is shown for the other rows too.
    if (row.name == "ChampSigned") RefSignUpScreens(notice.Low());
    return ThenTip::Yes;
}

ThenTip OnNtfChampOut(Row row, Notice) {
    if (row.name == "ChampWithdrawn") RefSignUpScreens();
    return ThenTip::Yes;
}

ThenTip OnNtfChampClose(Row row, Notice notice) {
    const CZnChampItm* champ = GetChampInI(notice.Low());
    // The box needs the tournament's title, so a notice about an id that is not in the tables is
    // dropped silently.
    return champ ? Box("锦标赛通知", Filled(row.text, champ->title)) : ThenTip::No;
}

ThenTip OnNtfChampNoMoney(Row, Notice notice) {
    constexpr int64_t kShortOfCoins = 5;
    // The whole 64-bit value is compared, not Low(). Any reason other than 5 falls back to the
    // row's text as a tip; 5 opens the payment box instead.
    if (notice.value != kShortOfCoins) return ThenTip::Yes;
    g_stage->ShowPayMsgBox();
    return ThenTip::No;
}

// Coins, rewards and friends.

ThenTip OnNtfBuyNoMoney(Row, Notice) {
    // Unlike OnNtfChampNoMoney, this shows both the payment box and the row's tip.
    g_stage->ShowPayMsgBox();
    return ThenTip::Yes;
}

ThenTip OnNtfBrokeSupply(Row row, Notice notice) {
    if (row.name != "BrokeSupply") return ThenTip::Yes;
    std::string text = FilledNumber(row.text, std::to_string(notice.Low()));
    // The row's text spells a line break as a backslash followed by n; here the two characters
    // become a real one.
    ZunReplace(text, "\\n", "\n");
    return Box("操作异常", text);
}

ThenTip OnNtfPickupTask(Row row, Notice notice) {
    // A negative value is no reward to announce and is dropped without a tip, as are rows with
    // another name. Zero is still announced.
    if (row.name != "TaskReward" || notice.value < 0) return ThenTip::No;
    return Tip(Filled(row.text, GavoNumTransfer(notice.value)));
}

ThenTip OnNtfSignIn(Row row, Notice) {
    if (row.name != "SignInDone") return ThenTip::Yes;
    // The calendar is refreshed only if it is open. Either way the successful sign-in shows no
    // tip.
    if (auto* calendar = FindOpenScreen<CZunLyrContinueLogin>(StageTag::LoginCalendar)) calendar->RefReward();
    return ThenTip::No;
}

ThenTip OnNtfGetGemByUseItem(Row row, Notice notice) {
    return Tip(FilledNumber(row.text, GavoNumTransfer(notice.value)));
}

ThenTip OnNtffriendOP(Row row, Notice notice) {
    constexpr std::string_view kRowsWithNickname[] = {"FriendAdded", "FriendRemoved", "FriendBlacklisted",
                                                      "AddedByFriend", "FriendOnline"};
    // Only the listed rows have a place for the nickname that the notice's text carries. Other
    // rows show their own text unchanged.
    return std::ranges::count(kRowsWithNickname, row.name) > 0 ? Tip(Filled(row.text, Verbatim(notice.text)))
                                                               : ThenTip::Yes;
}

}  // namespace

// Must run before the first DoApplyNtf, or the notices find no handler and show only as tips. Each
// name has to match the table's "callback" column exactly, and a name listed twice would keep its
// last handler.
void RegAllNetMsgEvn() {
    const std::pair<const char*, NotificationHandler> handlers[] = {
        {"OnNtfVerEr", OnNtfVerEr},
        {"OnNtfAccLock", ThrownOut("提示")},
        {"OnNtfAccMore", ThrownOut("帐号重复登陆")},
        {"OnNtfAccJoin", Nothing},
        {"OnNtfAccExist", InBox("帐号提示")},
        {"OnNtfAccDif", OnNtfAccDif},
        {"OnNtfAccAddEr", OnNtfAccAddEr},
        {"OnNtfServerOK", GoTo<CZunGmMain>},
        {"OnNtfRoleNone", GoTo<CZunGmRole>},
        {"OnNtfRoleNmExist", InBox("角色名重复")},
        {"OnNtfWakeFaile", OnNtfWakeFaile},
        {"OnNtfBackSucess", Nothing},
        {"OnNtfSendEnd", Nothing},
        {"OnNtfShutdown", OnNtfShutdown},

        {"OnNtfJoinFaile", InBox("操作异常")},
        {"OnNtfChangeFaile", InBox("操作异常")},
        {"OnNtfHasTable", OnNtfHasTable},
        {"OnNtfPickupEr", OnNtfPickupEr},
        {"OnNtfInviteView", OnNtfInviteView},
        {"OnNtfLevelUp", OnNtfLevelUp},
        {"OnNtfGetReturn", OnNtfGetReturn},
        {"OnNtfBackHall", OnNtfBackHall},
        {"OnNtfChampSign", OnNtfChampSign},
        {"OnNtfChampOut", OnNtfChampOut},
        {"OnNtfChampClose", OnNtfChampClose},
        {"OnNtfChampNoMoney", OnNtfChampNoMoney},

        {"OnNtfBuyNoMoney", OnNtfBuyNoMoney},
        {"OnNtfBrokeSupply", OnNtfBrokeSupply},
        {"OnNtfPickupTask", OnNtfPickupTask},
        {"OnNtfSignIn", OnNtfSignIn},
        {"OnNtfGetGemByUseItem", OnNtfGetGemByUseItem},
        {"OnNtffriendOP", OnNtffriendOP},
    };
    for (const auto& [name, handler] : handlers) NtfRegNetMsgEvn(name, handler);
}
