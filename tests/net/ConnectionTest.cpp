/*
 * Runs the client's network link against a server on the loopback interface and checks when it
 * counts as up, how it keeps itself alive, and what happens when it breaks. The tests drive time
 * and frames through Step, look at the exact bytes the server received, and count the waiting
 * messages and error boxes shown. A running theme is inGame: in the main state a lost link is
 * restored and the session resumed, before it the same loss ends in an error box. The last tests
 * cover the message registry and the server list, which need no link.
 */
#include <gmock/gmock.h>

#include "GavoUtil/Clock.h"
#include "GavoUtil/formats/Csv.h"
#include "config/Deployment.h"
#include "model/store/DataStore.h"
#include "protocol/Registry.h"
#include "protocol/client/AccountSenders.h"
#include "protocol/client/CommunitySenders.h"
#include "tests/net/Loopback.h"

namespace {

using testing::ElementsAre;

const std::string kHeartbeat = Frame(2009);

std::string Resume(int wakeType) {
    // The second number tells the server why the session is resumed. The tests see 1 after the app
    // wakes up, 0 after a silent server and 255 after a closed link.
    return Frame(2003, Ints({99, wakeType}) + Padded("22.ann", 48));
}

class Connection : public LinkTest {
protected:
    Connection() { CZunDTMng::create(); }
    ~Connection() override { CZunDTMng::destroy(); }

    /// Sends bytes and a marker behind them, and runs frames until the marker has been applied.
    void Deliver(const std::string& bytes) {
        // Each call uses a new number, so a list left by an earlier call cannot end the wait.
        // Frames are handled in order, so once the marker shows, the bytes before it have been
        // dealt with. The call replaces tableIds and needs a link that survives the bytes.
        const std::vector<int32_t> marker = {++marks_};
        server.peer.Send(bytes + Frame(1028, Ints({1, marks_})));
        ASSERT_TRUE(StepUntil([&] { return g_pDTMng->tableIds == marker; }));
    }

    void LoseHeartbeat() {
        // Eight quiet seconds bring the first heartbeat, and three more without an answer make it
        // overdue.
        Step(8);
        ExpectSent(kHeartbeat);
        Step(3);
    }

private:
    int32_t marks_ = 0;
};

TEST_F(Connection, IsUpOnlyOnceTheServerHasAcceptedIt) {
    Arm();
    server.Accept();
    // The socket is open and frames already run, but without frame 1076 the link does not count as
    // up; a request posted now must not make the attempt fail either.
    Deliver("");
    CZnCSLgout::PostToSever();
    EXPECT_FALSE(g_GmNet2->IsFailed());
    Deliver(Frame(1076));
    EXPECT_TRUE(g_GmNet2->IsConnected());

    NtfAppSleep();
    NtfAppWakeup();
    ExpectSent(Frame(2002) + Resume(1));
}

TEST_F(Connection, BeatsAfterEightSecondsThenEveryThreeWhateverTheServersClockSays) {
    inGame = true;
    Connect();
    // Each pair holds the seconds until the next heartbeat and an error for the server's clock, an
    // hour either way, which must not shift the beat.
    for (const auto& [seconds, clockError] : {std::pair(8, -3600), std::pair(3, 3600), std::pair(3, 0)}) {
        RefSCTmDif(engine::clock::wallSeconds() + clockError);
        Step(seconds - 0.25);
        ExpectSent("");
        Step(0.25);
        ExpectSent(kHeartbeat);
        // The marker frame serves as the answer: any frame from the server shows that it is alive.
        Deliver("");
    }
    EXPECT_THAT(waits, ElementsAre());
}

TEST_F(Connection, ASilentServerIsLeftAndTheSessionResumedOnANewLink) {
    inGame = true;
    Connect();
    LoseHeartbeat();
    EXPECT_FALSE(g_GmNet2->IsConnected());
    // The link is dropped at the moment the next heartbeat would be due, so none is sent on it.
    EXPECT_EQ(server.TakeWaiting(), "");

    Step();
    AcceptLink();
    ExpectSent(Resume(0));
    EXPECT_THAT(waits, ElementsAre("正在连接 ...", "正在返回游戏 ..."));
    EXPECT_EQ(resumes, 1);
    // The reason is used up by the resume and does not carry over to a later one.
    EXPECT_EQ(g_wake_type, WakeType::None);
    EXPECT_EQ(errorBoxes, 0);
}

TEST_F(Connection, AHeartbeatUnansweredBeforeTheMainStateCountsOnceItBegins) {
    Connect();
    Step(8);
    ExpectSent(kHeartbeat);
    // The heartbeat is already on its way when the state changes, and its deadline is kept: three
    // seconds after it the link is given up.
    inGame = true;
    Step(3);
    ExpectSent("");
    EXPECT_FALSE(g_GmNet2->IsConnected());
    EXPECT_THAT(waits, ElementsAre("正在连接 ..."));
}

// The old server's last frames, an accept among them, are not taken for the new one's.
TEST_F(Connection, ArmingAgainLeavesTheOpenLinkAndWhatWaitsOnIt) {
    Connect();
    server.peer.Send(Frame(1028, Ints({1, 7})) + Frame(1076));
    Loopback other;
    g_GmNet2->InitNetAsio("127.0.0.1", other.Port());
    Step();
    // The old server's accept was waiting when the client was armed again, and acting on it would
    // show the link as up here.
    ASSERT_FALSE(g_GmNet2->IsConnected());
    char byte = 0;
    // Nothing or an error from Receive on a readable socket means that the client has closed its
    // end.
    EXPECT_TRUE(Eventually([&] { return server.peer.AwaitReadable() && server.peer.Receive({&byte, 1}) <= 0; }));

    other.Accept();
    other.peer.Send(Frame(1076) + Frame(1028, Ints({1, 8})));
    // Stops at the first list to arrive, so a 7 from the old link would be caught. The new server
    // sends its accept ahead of the list, so that has been handled too.
    ASSERT_TRUE(StepUntil([] { return !g_pDTMng->tableIds.empty(); }));
    EXPECT_THAT(g_pDTMng->tableIds, ElementsAre(8));
    EXPECT_TRUE(g_GmNet2->IsConnected());
}

TEST_F(Connection, ReconnectsOnceAndGivesUpAfterFifteenSeconds) {
    inGame = true;
    Connect();
    LoseHeartbeat();
    Step();
    // Only the socket is accepted and no frame 1076 follows, so the attempt runs into its time
    // limit.
    server.Accept();
    Step(14.75);
    EXPECT_EQ(errorBoxes, 0);
    Step(0.25);
    EXPECT_EQ(errorBoxes, 1);
    Step(60);
    EXPECT_EQ(errorBoxes, 1);
    // After giving up, even another minute brings no further attempt.
    EXPECT_FALSE(server.HasCaller());
}

TEST_F(Connection, ARefusedConnectFailsWhenItsTimeIsUpAndCanBeArmedAgain) {
    Loopback gone;
    gone.StopListening();
    g_GmNet2->InitNetAsio("127.0.0.1", gone.Port());
    // The refusal itself does not end the attempt: it is still open after fifteen steps of a
    // second, and the sixteenth fails it.
    for (int second = 0; second < 15; ++second) Step(1);
    EXPECT_FALSE(g_GmNet2->IsFailed());
    EXPECT_EQ(errorBoxes, 0);
    Step(1);
    EXPECT_TRUE(g_GmNet2->IsFailed());
    EXPECT_EQ(errorBoxes, 1);
    Connect();
}

TEST_F(Connection, AHangUpOrAnImpossibleFrameBeforeTheAcceptFailsTheAttemptAtOnce) {
    // An empty answer stands for hanging up; the other is a frame header whose length is -1.
    for (const std::string& answer : {std::string(), "$-$" + Ints({1000, -1, 0, 0})}) {
        SCOPED_TRACE(answer.size());
        Arm();
        server.Accept();
        answer.empty() ? server.peer.SocketClose() : void(server.peer.Send(answer));
        errorBoxes = 0;
        ASSERT_TRUE(StepUntil([] { return g_GmNet2->IsFailed(); }));
        EXPECT_FALSE(g_GmNet2->IsConnected());
        // The time limit of the failed attempt passes here and must not raise a second box.
        Step(15);
        EXPECT_EQ(errorBoxes, 1);
        server.peer.SocketClose();
    }
    Connect();
    EXPECT_TRUE(g_GmNet2->IsConnected());
}

TEST_F(Connection, BeforeTheMainStateSilenceIsBorneButACloseOrBrokenPipeIsAnError) {
    Connect();
    LoseHeartbeat();
    // The overdue heartbeat is followed by another one instead of a dropped link.
    ExpectSent(kHeartbeat);
    server.peer.SocketClose();
    EXPECT_TRUE(StepUntil([&] { return errorBoxes == 1; }));

    Connect();
    g_GmNet2->Resetconnect();
    Step();
    EXPECT_EQ(errorBoxes, 2);
    EXPECT_THAT(waits, ElementsAre());
}

// Whether the close shows first as the end of the stream or as a broken pipe under a request.
TEST_F(Connection, AClosedLinkInTheMainStateIsRestoredAtOnce) {
    inGame = true;
    for (const bool bySending : {false, true}) {
        SCOPED_TRACE(bySending ? "by sending" : "by receiving");
        waits.clear();
        Connect();
        server.peer.SocketClose();
        ASSERT_TRUE(Eventually([&] {
            // Without a Step in the sending case, only the request can notice the close. It is
            // repeated because the first write after a close by the other side can still succeed.
            bySending ? CZnCSMailR::PostToSever(1) : Step();
            return !g_GmNet2->IsConnected();
        }));
        EXPECT_THAT(waits, ElementsAre("正在连接 ..."));
        Step();
        AcceptLink();
        ExpectSent(Resume(255));
        EXPECT_EQ(errorBoxes, 0);
    }
}

TEST_F(Connection, ASlowReaderGetsEveryFrameWholeAndInOrder) {
    Connect();
    std::string expected;
    for (int i = 0; i < 100; ++i) {
        // The server reads nothing during this loop, so the 100 frames, about 600 kB, pile up
        // until the socket takes no more and the client has to hold the rest.
        CZnCSMailD::PostToSever(std::vector<int32_t>(1500, i));
        std::string body = Ints({1500});
        for (int k = 0; k < 1500; ++k) body += Ints({i});
        expected += Frame(2025, body);
    }
    // If everything fitted into the socket, the test would not touch the frames held back.
    ASSERT_LT(server.peer.Available(), static_cast<int>(expected.size())) << "the socket must have refused a part";

    std::string received;
    // Each round empties the server's side and gives the client a step in which to send more;
    // reading and sending have to alternate for either to get on.
    ASSERT_TRUE(StepUntil([&] { return (received += server.TakeWaiting()).size() >= expected.size(); }));
    EXPECT_TRUE(received == expected);
}

TEST_F(Connection, FramesHiddenInBodiesAreNotRunAndBadBodiesAreDropped) {
    Connect();
    // Complete frames placed inside other bodies. A reader that searched for the frame mark
    // instead of going by the length would run them, and the second would put something into the
    // bag.
    const std::string hidden = Frame(1045, Ints({0})) + Frame(1050, Ints({1, 0, 66, 1, 1}));
    // The count says 51 entries of 116 bytes. The first is room 5, and the 51st carries the hidden
    // frames.
    const std::string overLongList = Frame(1058, Ints({51}) + Padded(Ints({5}), 50 * 116) + Padded(hidden, 116));
    // Announces two entries and brings one, so the whole body is dropped, the good entry included.
    const std::string shortOfItsCount = Frame(1050, Ints({2, 0, 67, 1, 1}));
    const std::string unknown = Frame(1071, "text" + hidden);
    Deliver(overLongList + shortOfItsCount + Frame(1050, Ints({-1, 0})) + unknown);

    // The list that is too long is still used for its leading entries, while the bodies with a
    // wrong count leave no trace.
    EXPECT_TRUE(g_pDTMng->GetRom(5));
    EXPECT_TRUE(g_pDTMng->bag.empty());
    EXPECT_TRUE(g_GmNet2->IsConnected());
}

TEST_F(Connection, AnImpossibleLengthEndsTheLinkWithTheErrorBox) {
    inGame = true;
    Connect();
    server.peer.Send(Frame(1028, Ints({1, 5})) + "$-$" + Ints({1000, -1, 0, 0}));
    ASSERT_TRUE(StepUntil([&] { return errorBoxes == 1; }));
    // The good frame ahead of the bad header is still applied. Even in the main state the error
    // box comes up here and the link is not restored.
    EXPECT_THAT(g_pDTMng->tableIds, ElementsAre(5));
    EXPECT_FALSE(g_GmNet2->IsConnected());
}

// A damaged header that announces a long body makes every later byte seem a part of it, heartbeat answers included.
class StalledBody : public Connection, public testing::WithParamInterface<bool> {};

TEST_P(StalledBody, EndsTheLinkWhenTheHeartbeatsAnswerIsDue) {
    inGame = GetParam();
    Connect();
    Step(8);
    ExpectSent(kHeartbeat);
    Deliver(Frame(1001));
    // The length is large but not impossible, so the client waits for 260,000 bytes and has 4.
    server.peer.Send("$-$" + Ints({1028, 260'000, 0, 0}) + Ints({1}));
    Step(3);
    ExpectSent(kHeartbeat);
    // This answer disappears into the unfinished body, so the heartbeat counts as unanswered.
    server.peer.Send(Frame(1001));
    Step(2.75);
    EXPECT_TRUE(g_GmNet2->IsConnected());

    Step(0.25);
    EXPECT_FALSE(g_GmNet2->IsConnected());
    EXPECT_EQ(server.TakeWaiting(), "");
    // Unlike plain silence, a stalled body ends the link before the main state too; only what
    // follows differs.
    if (inGame) {
        EXPECT_THAT(waits, ElementsAre("正在连接 ..."));
        Step();
        AcceptLink();
        ExpectSent(Resume(0));
    } else {
        Step();
        EXPECT_EQ(errorBoxes, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Connection, StalledBody, testing::Bool(),
                         [](const auto& inGame) { return inGame.param ? "InTheMainState" : "BeforeIt"; });

TEST(Registry, MakesExactlyTheReceivableMessages) {
    CZunGenMng registry;
    NtfRegMsgGen(registry);
    // Numbers inside the two ranges for which no message is made. The loop starts and ends outside
    // the ranges, so their borders are checked as well.
    const std::set<int> without = {1006, 1008, 1025, 1027, 1032, 1033, 1051, 1064, 1070, 1071, 3002};
    for (int id = 990; id < 3020; ++id) {
        const bool receivable = ((id >= 1000 && id <= 1079) || (id >= 3001 && id <= 3007)) && !without.contains(id);
        const auto message = registry.CreatePacket(id);
        // A 0 stands for no message, so one check covers both a message too many and one under a
        // wrong number.
        EXPECT_EQ(message ? message->GetPacketID() : 0, receivable ? id : 0);
    }
    EXPECT_STREQ(registry.CreatePacket(1039)->GetName(), "CZnSCfriend");
}

TEST(ServerList, KeepsFileOrderAndTakesTheOverrideForTheDefaultServer) {
    CZunCsvUtl csv;
    // Server 102 comes first to show that the list is not sorted, and its port, not being a
    // number, is read as 0.
    csv.LoadCsvBuffer("SvrID,SvrName,SvrIP,SvrPort\n102,two,10.0.0.2,none\n101,one,10.0.0.1,9000\n");
    const auto addresses = [&] {
        std::string text;
        for (const CZnSvrUrl& server : ReadServerList(csv))
            text += server.name + " " + server.host + ":" + std::to_string(server.port) + ";";
        return text;
    };
    EXPECT_EQ(addresses(), "two 10.0.0.2:0;one 10.0.0.1:9000;");
    // The list is read anew at each call, so the override shows without loading the table again.
    // It replaces the address of server 101 only.
    g_deployment.overrideHost = "127.0.0.1";
    g_deployment.overridePort = 7000;
    EXPECT_EQ(addresses(), "two 10.0.0.2:0;one 127.0.0.1:7000;");
    // An empty table still gives the default server.
    EXPECT_EQ(ReadServerList(CZunCsvUtl()).at(0).id, 101);
    // The deployment is global, and an override left in place would reach the tests that run
    // later.
    g_deployment = {};
}

}  // namespace
