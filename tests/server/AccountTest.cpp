/*
 * Drives a server through wire clients and checks what happens to accounts: roles, passwords,
 * binding, session keys, daily gifts and malformed input. A test connects or enters a client,
 * sends requests with Ask, and reads the answers from that client's inbox or looks at the server's
 * own account through Player. Clients stay in clients_ with the latest at the back, and tests hold
 * references to earlier ones while new ones connect, so that container must not move its elements.
 */
#include "GavoUtil/text/Calendar.h"
#include "GavoUtil/text/Md5.h"
#include "engine/base/SafeFile.h"
#include "tests/server/ServerTest.h"
#include "tools/server/Player.h"
#include "tools/server/World.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class AccountTest : public ServerTest {
protected:
    // Opens a new client for each attempt and leaves it at clients_.back(), where the caller can
    // go on with it. The password goes out as its ZunMD5, as from a real client.
    std::string Try(std::string_view account, std::string_view password, LoginForm form = LoginForm::Password) {
        WireClient& client = Connect();
        client.LogIn(account, ZunMD5(password), form);
        Run();
        return LastNotice(client);
    }
    // Works on a client that is already connected, so one connection can try several keys in turn.
    std::string Resume(WireClient& client, int32_t key) {
        Ask(client, ResumeBody{key, WakeType::LostHeartbeat, "22.Ann"});
        return LastNotice(client);
    }
    std::filesystem::path File() const { return folder_ / "server-accounts.json"; }
};

TEST_F(AccountTest, ANewcomerNamesARoleAndKnowsTheAccountBeforeEnteringTheHall) {
    EXPECT_EQ(Try("22.ann", ""), "RoleNone");
    WireClient& ann = clients_.back();
    // The first name belongs to an existing player, and the last is not valid UTF-8. Eight
    // characters are too many, while the seven below pass.
    for (const auto& [nickname, answer] : {std::pair{"林小满", "NicknameTaken"},
                                           {"一二三四五六七八", "NicknameInvalid"},
                                           {"我是管理员", "NicknameInvalid"},
                                           {"\xff", "NicknameInvalid"}}) {
        Ask(ann, CreateRoleBody{.nickname = nickname});
        EXPECT_EQ(LastNotice(ann), answer) << nickname;
    }

    // Drops the refusals, so that the count and the positions below cover this one request.
    ann.Inbox().clear();
    Ask(ann, CreateRoleBody{.sex = 1, .iconId = 1002, .nickname = "一二三四五六七"});
    ASSERT_EQ(ann.Inbox().size(), 3u);
    // The account's values and texts come ahead of ServerOK, so a client that enters the hall on
    // that notice already knows who it is.
    EXPECT_EQ(ann.Inbox()[0].As<PlayerValuesBody>()->items.front().kind, CZnVType::AccountId);
    EXPECT_EQ(ann.Inbox()[1].As<PlayerTextsBody>()->nickname.View(), "一二三四五六七");
    EXPECT_EQ(LastNotice(ann), "ServerOK");
    EXPECT_EQ(ann.Value(CZnVType::ServerTime), Wall());
    EXPECT_EQ(ann.Value(CZnVType::AccountFlags), (AccountFlags{CAcf::Guest, CAcf::TutorialPending}.Bits()));
}

TEST_F(AccountTest, NoScreenIsEmptyOnTheFirstDay) {
    WireClient& ann = Enter("Ann");
    for (DataSet set : {DataSet::Initial, DataSet::LevelRanks, DataSet::BestHandRanks, DataSet::LobbyTopList}) {
        Ask(ann, RequestDataBody{set});
    }
    // at(0) throws when no such message came, so a missing answer fails the test just as an empty
    // one does.
    EXPECT_FALSE(ann.Received<BagBody>().at(0).entries.empty());
    EXPECT_FALSE(ann.Received<MailsBody>().at(0).mails.empty());
    EXPECT_FALSE(ann.Received<FriendsBody>().at(0).friends.empty());
    EXPECT_FALSE(ann.Received<OfflineChatBody>().at(0).items.empty());
    EXPECT_FALSE(ann.Received<RoomsBody>().at(0).items.empty());
    EXPECT_EQ(ann.Received<VipTablesBody>().at(0).tables.at(0).GetJnCount(), 2);
    ASSERT_EQ(ann.Received<TopListBody>().size(), 3u);
    for (const TopListBody& list : ann.Received<TopListBody>()) {
        EXPECT_GE(list.entries.size(), 10u);
        // Sorted from high to low; equal neighbours are allowed.
        EXPECT_TRUE(std::ranges::is_sorted(list.entries, std::greater{}, &CZnTopDT::GetI64));
    }
    Ask(ann, ViewPlayerBody{Player("林小满").id});
    EXPECT_TRUE(std::ranges::all_of(ann.Received<ProfileBody>().at(0).bestHand, &CZnCrdDT::IsValid));
}

TEST_F(AccountTest, ALongFriendListComesInTheFriendListsOwnPages) {
    WireClient& ann = Enter("Ann");
    Ask(ann, RequestDataBody{DataSet::Friends});
    // resize keeps the contacts already there and fills up to 61 with one repeated id.
    Player("Ann").contacts.resize(61, {Player("林小满").id});
    Ask(ann, RequestDataBody{DataSet::Friends});
    std::vector<std::pair<int, size_t>> pages;
    for (const FriendsBody& page : ann.Received<FriendsBody>()) pages.emplace_back(int(page.page), page.friends.size());
    // The first number is a mark, not an index: 2 is a page that stands alone, 0 the first of
    // several, 1 one in between and 3 the last. So 61 friends go out as 30, 30 and 1.
    EXPECT_EQ(pages, (std::vector<std::pair<int, size_t>>{{2, 4}, {0, 30}, {1, 30}, {3, 1}}));
}

TEST_F(AccountTest, ARestartKeepsAnAccountAndOnlyItsPasswordOpensIt) {
    ASSERT_EQ(Try("22.ann", "secret", LoginForm::Registration), "RoleNone");
    Ask(clients_.back(), CreateRoleBody{.nickname = "Ann"});
    // More than 32 bits can hold, so a narrowing in the file or on the wire would show in the
    // comparisons below.
    server::AddValue(*server_, Player("Ann"), CZnVType::Coins, 5'000'000'000);
    // A copy, because Restart replaces the server that owns the account.
    const server::Account before = Player("Ann");
    Restart();

    EXPECT_EQ(Player("Ann"), before);
    // The client sends this hash as its password, so the file must not hold it in that form.
    EXPECT_THAT(*engine::readWholeFile(File()), Not(HasSubstr(ZunMD5("secret"))));
    EXPECT_EQ(Try("22.ann", "wrong"), "WrongPassword");
    EXPECT_EQ(Try("22.ann", ""), "WrongPassword");
    EXPECT_EQ(Try("22.ann", "", LoginForm::GuestOrChannel), "WrongPassword");
    EXPECT_EQ(Try("22.ann", "other", LoginForm::Registration), "AccountExists");
    // An unknown name with a password is answered like a wrong password; only a registration may
    // create an account that way.
    EXPECT_EQ(Try("22.bob", "secret"), "WrongPassword");
    EXPECT_EQ(Try("", ""), "AccountInvalid");
    EXPECT_EQ(Try("22.ann", "secret"), "ServerOK");
    EXPECT_EQ(clients_.back().Value(CZnVType::Coins), before.Coins());
}

TEST_F(AccountTest, ADamagedFileIsSetAside) {
    // The server goes first, so that nothing it saves can replace the broken text written next.
    server_.reset();
    ASSERT_TRUE(engine::writeFileSafely(File(), "[{\"id\":"));
    Restart();
    EXPECT_EQ(LastNotice(Enter("Ann")), "ServerOK");
    // The unreadable text must survive unchanged under the new name, while the server starts
    // afresh and still takes logins.
    EXPECT_EQ(engine::readWholeFile(File().string() + ".damaged-1"), "[{\"id\":");
}

TEST_F(AccountTest, BindingGivesAGuestANameAndAPassword) {
    Enter("Bob");
    WireClient& ann = Enter("Ann");
    // The order matters: a refused name leaves Ann a guest who may try again, but once bound she
    // cannot take even a free name.
    for (const auto& [login, answer] :
         {std::pair{"22.Bob", "BindNameTaken"}, {"22.anna", "Bound"}, {"22.x", "AlreadyBound"}}) {
        Ask(ann, BindAccountBody{login, ZunMD5("secret")});
        EXPECT_EQ(LastNotice(ann), answer);
    }
    EXPECT_FALSE(AccountFlags(ann.Value(CZnVType::AccountFlags)).Has(CAcf::Guest));
    EXPECT_EQ(Try("22.anna", "secret"), "ServerOK");
    EXPECT_EQ(clients_.back().Value(CZnVType::AccountId), Player("Ann").id);
}

TEST_F(AccountTest, ASecondLoginDisplacesTheFirst) {
    WireClient& first = Enter("Ann");
    const auto oldKey = static_cast<int32_t>(first.Value(CZnVType::NetKey));
    EXPECT_EQ(LastNotice(Enter("Ann")), "ServerOK");
    EXPECT_EQ(LastNotice(first), "LoggedInElsewhere");
    // The displaced client may still send, but gets no data, and its old key no longer resumes
    // anything.
    Ask(first, RequestDataBody{DataSet::Mails});
    EXPECT_TRUE(first.Received<MailsBody>().empty());
    EXPECT_EQ(Resume(first, oldKey), "ResumeFailed");
}

TEST_F(AccountTest, OnlyTheKeyResumesASessionAndALogoutEndsIt) {
    const auto key = static_cast<int32_t>(Enter("Ann").Value(CZnVType::NetKey));
    // Stalling leaves the session on the server without a logout, as when a connection falls
    // silent.
    server_->LinkOf(Player("Ann"))->stalled = true;
    WireClient& again = Connect();
    // A wrong key is refused without spoiling the right one, which the same client uses next.
    EXPECT_EQ(Resume(again, -key), "ResumeFailed");
    EXPECT_EQ(Resume(again, key), "Resumed");
    Ask(again, RequestDataBody{DataSet::Mails});
    EXPECT_EQ(again.Received<MailsBody>().size(), 1u);
    Ask(again, LogoutBody{});
    EXPECT_EQ(Resume(again, key), "ResumeFailed");
}

TEST_F(AccountTest, ABrokePlayerIsHelpedOnceALoginAndThriceADay) {
    const auto askAsTheHallDoes = [&](WireClient& client) {
        // Takes the coins away before each request, so a refusal has to come from the limits and
        // not from a full purse.
        Player("Ann").values[CZnVType::Coins] = 0;
        Ask(client, RequestDataBody{DataSet::Initial});
        return LastNotice(client);
    };
    WireClient& ann = Enter("Ann");
    EXPECT_EQ(askAsTheHallDoes(ann), "BrokeSupply");
    EXPECT_GT(Player("Ann").Coins(), 0);

    // A restored link asks again for what the hall shows, in the same login.
    const auto key = static_cast<int32_t>(ann.Value(CZnVType::NetKey));
    server_->LinkOf(Player("Ann"))->stalled = true;
    WireClient& resumed = Connect();
    EXPECT_EQ(Resume(resumed, key), "Resumed");
    EXPECT_EQ(askAsTheHallDoes(resumed), "NoTable");
    EXPECT_EQ(Player("Ann").Coins(), 0);

    // Ann has had one supply already, so two more logins reach the three of the day and the next
    // one finds them used up.
    for (const char* expected : {"BrokeSupply", "BrokeSupply", "BrokeSupplyUsedUp"}) {
        WireClient& again = Enter("Ann");
        EXPECT_EQ(askAsTheHallDoes(again), expected);
        EXPECT_EQ(askAsTheHallDoes(again), "NoTable") << "once a login, whatever it brought";
    }
}

TEST_F(AccountTest, TheDailyRewardRenewsAndAMissedDayBreaksTheRun) {
    Enter("Ann");
    // Each round sets the flag and a run of 3 anew, and its days count from the login of the round
    // before. The same day keeps both, the next day frees the reward and keeps the run, and a gap
    // of two days ends the run at 0.
    for (const auto& [daysLater, taken, run] : {std::tuple{0, true, 3}, {1, false, 3}, {2, false, 0}}) {
        server::SetFlag(*server_, Player("Ann"), CAcf::DailyRewardTaken, true);
        Player("Ann").values[CZnVType::LoginDays] = 3;
        now_ += daysLater * kSecondsPerDay;
        EXPECT_EQ(Enter("Ann").Value(CZnVType::LoginDays), run);
        EXPECT_EQ(Player("Ann").Has(CAcf::DailyRewardTaken), taken);
    }
}

TEST_F(AccountTest, BadInputHarmsNobodyElse) {
    WireClient& ann = Enter("Ann");
    ann.Send(TakeSeatBody{0, JoinKind::QuickStart});
    Run(10);
    const server::Account before = Player("Ann");

    WireClient& stranger = Connect();
    Ask(stranger, TakeSeatBody{0, JoinKind::QuickStart});
    EXPECT_EQ(stranger.Inbox().size(), 1u) << "only the accept";

    // Every request, cut short or filled with small numbers, from a client that has not logged in and one that has.
    server::Random random(7);
    for (WireClient* client : {&stranger, &Enter("Eve")}) {
        // Walks 2002 to 2043, then jumps to 3001 and ends with 3009: 51 ids with six bodies each,
        // or 306 frames a client.
        for (int32_t id = 2002; id < 3010; id = id == 2043 ? 3001 : id + 1) {
            for (int length : {0, 3, 8, 8, 8, 400}) {
                CZunOStm body;
                // One byte of 0 to 15 and three zeros read as a small little-endian integer, which
                // is more likely to hit a real id or enum value than noise. A length of 3 cuts
                // such an integer short.
                for (int i = 0; i < length; ++i)
                    body.Write(static_cast<uint8_t>(i % 4 == 0 ? random.Between(0, 15) : 0));
                client->SendBytes("junk" + MakeFrame({.id = id}, body));
            }
            server_->Step(now_, Wall());
        }
    }
    // The length is given because the text contains zero bytes, where a conversion from a plain
    // literal would stop.
    stranger.SendBytes(std::string("$-$\xd0\x07\0\0\xff\xff\xff\xff\0\0\0\0\0\0\0\0", 19));
    Connect().Close();
    Ask(ann, HeartbeatBody{});

    EXPECT_FALSE(stranger.IsOpen());
    EXPECT_EQ(ann.Received<HeartbeatReplyBody>().size(), 1u);
    // Compares the whole account, so a stray change to any compared field counts as harm.
    EXPECT_EQ(Player("Ann"), before);
}

}  // namespace
