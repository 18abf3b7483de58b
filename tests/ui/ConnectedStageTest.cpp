/*
 * Tests the stage over a real socket to a loopback peer whose bytes the test sends and takes
 * itself. SetUp must bring the link up first; the tests then answer prompts and compare raw
 * messages, or raise SIGPIPE and watch what the next frame does to the link.
 */
#include <csignal>

#include "tests/net/Loopback.h"
#include "tests/ui/UiTest.h"

namespace {

/// The stage, linked to a hand-driven server.
class ConnectedStage : public UiTest {
protected:
    static constexpr int kAccept = 1076;
    static constexpr int kLogout = 2001;
    static constexpr int kTakeSeat = 2005;
    static constexpr int kPlayOp = 2006;

    void SetUp() override {
        g_GmNet2->InitNetAsio("127.0.0.1", peer_.Port());
        Frame();
        peer_.Accept();
        // ::Frame builds a message, while the plain Frame() runs one frame of the game. The link
        // counts as connected only after a frame has read this message.
        peer_.peer.Send(::Frame(kAccept));
        ASSERT_TRUE(Eventually([this] {
            Frame();
            return g_GmNet2->IsConnected();
        }));
    }

    void ExpectSent(const std::string& bytes) { EXPECT_EQ(peer_.Take(bytes.size()), bytes); }

    Loopback peer_;
};

TEST_F(ConnectedStage, AnswersToPromptsReachTheServer) {
    g_stage->RecvPlayInvite(66, 200, "小明");
    // The ignored invitation must send nothing, because the next bytes taken have to be the answer
    // to 77.
    Tap("忽 略");
    g_stage->RecvPlayInvite(77, 200, "小明");
    Tap("接 受");
    ExpectSent(::Frame(kTakeSeat, Ints({77, 7})));

    g_stage->RecvInviteView(77);
    Tap("接 受");
    ExpectSent(::Frame(kPlayOp, Ints({0}) + Short(13) + Short(77)));

    g_stage->AutoBackToTable();
    ExpectSent(::Frame(kTakeSeat, Ints({0, 3})));

    NtfReturnToLogin();
    EXPECT_THAT(peer_.Take(7), testing::EndsWith(Ints({kLogout})));
    EXPECT_FALSE(g_GmNet2->IsConnected());
}

TEST_F(ConnectedStage, ABrokenPipeOutsideTheGameEndsInTheErrorBox) {
    NtfBeginWait("登录中");
    std::raise(SIGPIPE);
    EXPECT_TRUE(g_GmNet2->IsConnected()) << "the signal's handler only takes note";
    Frame();
    EXPECT_FALSE(g_GmNet2->IsConnected());
    EXPECT_THAT(drive::Texts(), ElementsAre("网络异常请重新登陆", "确定"));
}

TEST_F(ConnectedStage, APipeThatBrokeWithoutALinkLeavesTheNextLinkAlone) {
    DestroyClientNet();
    std::raise(SIGPIPE);
    Frame();
    CreateClientNet();
    // Links the new client to the same peer. A note left over from the signal would cut this link
    // within the frames below.
    SetUp();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(g_GmNet2->IsConnected());
    EXPECT_FALSE(Shows("网络异常请重新登陆"));
}

}  // namespace
