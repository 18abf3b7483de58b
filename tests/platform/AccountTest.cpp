/*
 * Tests the guest name, the game account with its saved login, and the analytics log. The tests
 * work in the fixture's data folder, where the device id and the log are files, so a test can
 * remove a file or read it back. Settings and files together decide the guest name, which is why
 * the first test takes them away one at a time.
 */
#include <gmock/gmock.h>

#include "GavoUtil/Settings.h"
#include "GavoUtil/text/Strings.h"
#include "engine/base/SafeFile.h"
#include "platform/account/GameAccount.h"
#include "platform/analytics/Analytics.h"
#include "tests/support/DataFolderTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

namespace {

using Account = DataFolderTest;
using Analytics = DataFolderTest;

TEST_F(Account, TheGuestIsTheSameOnEveryStart) {
    const std::string guest = ZunGenAccount();
    EXPECT_THAT(guest, MatchesRegex("22\\.[0-9a-f]{32}"));
    // Without the saved name the guest is derived from the device again. That call must also save
    // it, because the next one has no device.id to go by.
    SetZunString(setting::kGuestAccount, "");
    EXPECT_EQ(ZunGenAccount(), guest) << "it comes from the device";
    std::filesystem::remove(data_ / "device.id");
    EXPECT_EQ(ZunGenAccount(), guest) << "and is remembered";

    std::filesystem::remove_all(data_.Path());
    EXPECT_THAT(ZunGenDeviceID(), MatchesRegex("ID[1-9][0-9]{4}"));
}

TEST_F(Account, ALongNameIsCutAndTerminated) {
    CZunGmAcc account;
    account.SetGmAccNm(std::string(60, 'n'));
    char field[48];
    // The field holds 47 letters and the zero; the comparison reads up to that zero, so it also
    // proves that it is there.
    account.NtfCpyAcc(field);
    EXPECT_EQ(field, std::string(47, 'n'));
}

TEST_F(Account, AResetForgetsTheLoginButNotTheGuest) {
    const std::string guest = ZunGenAccount();
    SetZunInt(setting::kLoginType, 1);
    SetZunString(setting::kNickName, "nick");
    CZunGmAcc account;
    account.SetGmAccNm("22.a&Pay=1");
    account.SetServerId(5);
    EXPECT_THAT(account.GenBillNo(), MatchesRegex("00[0-9]{16}_-1_22_22_5"));
    // The "&" and "=" of the name must be escaped, or "Pay=1" would pass for a field of its own
    // ahead of the real Pay=6.
    EXPECT_THAT(account.PayReport(6), MatchesRegex("AcNm=22.a%26Pay%3D1&Bill=[^&]+&Ordr=[^&]+&Pay=6"));

    account.NtfReset();
    EXPECT_EQ(account.Name(), "");
    EXPECT_EQ(account.ServerId(), 0);
    EXPECT_EQ(GetZunInt(setting::kLoginType), -1);
    EXPECT_EQ(GetZunString(setting::kNickName), "");
    EXPECT_EQ(GetAccPrefix() + GetZunString(setting::kGuestAccount), guest);
}

TEST_F(Analytics, AnEventCarriesTheArgumentsOfEarlierOnes) {
    CZunGmAnaly analytics;
    analytics.SetGameServer("too early");
    analytics.NtfOnEvent("点主设置");
    analytics.NtfOnEvent("加入牌桌", "TableID", "%d", 12);
    // Only 1023 of the 2000 characters reach the log. This call writes no line itself; its
    // argument appears with the next event.
    analytics.NtfAddEvnArg("Nick", "%s", std::string(2000, 'n').c_str());
    analytics.NtfOnEvent("点主商城");
    analytics.SetAccount("22.me");
    analytics.SetLevel(3);

    // The server set before the first event leaves no line. The last, empty element comes from the
    // line break that ends the file.
    EXPECT_THAT(
        ZunSplitStr(*engine::readWholeFile(data_ / "analytics.jsonl"), "\n"),
        ElementsAre(AllOf(HasSubstr("点主设置"), Not(HasSubstr("arguments"))),
                    HasSubstr(R"("加入牌桌","arguments":{"TableID":"12"})"),
                    HasSubstr(R"("点主商城","arguments":{"Nick":")" + std::string(1023, 'n') + R"(","TableID":"12"})"),
                    HasSubstr("22.me"), HasSubstr(R"("level":"3")"), ""));
}

}  // namespace
