// What the player reads when the server speaks: a bare stage drives the game's own connection.

#include <gmock/gmock.h>

#include "config/TableMng.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "model/flow/Machine.h"
#include "model/store/DataStore.h"
#include "platform/account/GameAccount.h"
#include "stage/Stage.h"
#include "stage/prompts/Wait.h"
#include "tests/net/Loopback.h"
#include "tests/support/DataFolderTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// The labels' texts, joined. A label that repeats the one before it is its shadow.
void CollectText(const engine::Node& node, std::string& text) {
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    // Just the end of the joined text is compared, so a label whose text equals that tail is left
    // out too.
    if (label && !text.ends_with(label->text())) text += label->text();
    for (const engine::Node* child : node.children()) CollectText(*child, text);
}

class Prompts : public DataFolderTest {
protected:
    // The stores and the account exist before the stage starts to run. The fixture never creates
    // g_GmNet2 itself, so InitNetAsio has to wait until the stage has been run.
    Prompts() {
        engine::clock::useSteppedTime(0);
        CZunDTMng::create();
        CTableMng::create();
        CZunGmAcc::CreateGmAcc();
        engine::runScene(CZunStage::CreateStage());
        g_GmNet2->InitNetAsio("127.0.0.1", server_.Port());
        AcceptLink();
    }
    ~Prompts() override {
        // A test may have set this global. The rest comes down in the reverse order of the
        // constructor.
        g_in_gm = false;
        engine::shutDown();
        DestroyClientNet();
        CZunGmAcc::DestroyGmAcc();
        CTableMng::destroy();
        CZunDTMng::destroy();
        engine::clock::useRealTime();
    }

    static void RunFrame() { engine::update(1.f / 60); }

    void AcceptLink() {
        RunFrame();
        server_.Accept();
        Deliver(Frame(1076));
    }

    /// Answers all the text on the stage once the bytes have been applied.
    std::string Deliver(const std::string& bytes) {
        g_pDTMng->tableIds.clear();
        // Frame 1028 is a marker: it fills tableIds, cleared above, and since it is sent after the
        // given bytes, a filled list tells that those have been applied.
        server_.peer.Send(bytes + Frame(1028, Ints({1, 1})));
        EXPECT_TRUE(Eventually([] {
            RunFrame();
            return !g_pDTMng->tableIds.empty();
        }));
        std::string text;
        CollectText(*g_stage, text);
        return text;
    }

    Loopback server_;
};

TEST_F(Prompts, EachMessageShowsItsText) {
    g_TableMng->champs[5].title = "100%d赛";
    // 179 seconds are shown as 2 whole minutes, rounded down. The %d in the title and the %s in
    // the chat must come out as they are, not be taken for format codes.
    const std::pair<std::string, const char*> cases[] = {
        {Frame(1045, Ints({59})), "服务器将在59秒后关闭"},
        {Frame(1045, Ints({179})), "服务器将在2分钟后关闭"},
        {Frame(1023, Ints({5, 3})), "距离100%d赛比赛开赛时间还有3分钟"},
        {Frame(1002, Ints({3, 40})), "共40人在排队 您目前排在第3"},
        {Frame(1065, Ints({0, 0, 77, 200}) + Padded("安", 36)), "安邀请您进入底注为200的房间"},
        {Frame(3001, Padded("", 16) + Padded("安", 36) + Padded("hi %s", 128)), "安：hi %s"},
    };
    for (const auto& [frame, text] : cases) EXPECT_THAT(Deliver(frame), HasSubstr(text));
}

TEST_F(Prompts, APaymentResultEndsTheWaitWithABox) {
    const auto result = [](int code) { return Frame(1024, Ints({1, 0, 600, 0, 0, 0, 0, code})); };
    NtfBeginWait("");
    EXPECT_THAT(Deliver(result(0)), HasSubstr("充值失败"));
    EXPECT_FALSE(g_WaitHUD);
    EXPECT_THAT(Deliver(result(1)), HasSubstr("获得600游戏币"));
}

TEST_F(Prompts, OnlyARealShutdownMessageShutsDown) {
    const std::string shutdown = Frame(1045, Ints({0}));
    // Claims 21 entries of 180 bytes. A complete shutdown frame stands 52 bytes into the last one,
    // as its 128-byte text. The model keeps 20 entries, and the rest must be skipped as part of
    // this frame rather than read as the next.
    const std::string overLongChat = Frame(1063, Ints({21}) + Padded("", 20 * 180 + 52) + Padded(shutdown, 128));
    EXPECT_THAT(Deliver(overLongChat), Not(HasSubstr("服务器已关闭")));
    EXPECT_EQ(g_pDTMng->chat.size(), 20u);
    EXPECT_TRUE(g_GmNet2->IsConnected());

    EXPECT_THAT(Deliver(shutdown), HasSubstr("服务器已关闭"));
    EXPECT_FALSE(g_GmNet2->IsConnected());
}

TEST_F(Prompts, ARestoredLinkShowsItsWaitUntilTheNextDeal) {
    g_in_gm = true;
    g_GmAcc->SetGmAccNm("22.ann");
    g_GmNet2->Resetconnect();
    AcceptLink();
    // The two ints take 8 bytes and the name 48; the other 19 of the 75 are what Frame adds.
    EXPECT_EQ(server_.Take(75), Frame(2003, Ints({0, 255}) + Padded("22.ann", 48)));
    EXPECT_THAT(Deliver(""), HasSubstr("正在返回游戏 ..."));
    Deliver(Frame(1012, Padded("", 32)));
    EXPECT_FALSE(g_WaitHUD);
}

}  // namespace
