/*
 * Checks chat from both ends: what a player at the table sees and what the server receives. Lines
 * come from neighbours through the server, from a separate wire client, or from the player's own
 * drawer. They can show in a bubble at the seat, as a badge while the drawer is closed, and as a
 * line in the drawer. A bubble and a drawer line can carry the same text, so several tests wait
 * for the bubbles to go before they look at the drawer.
 */
#include "screens/table/chat/ChatRules.h"
#include "stage/Stage.h"
#include "tests/support/WireClient.h"
#include "tests/table/TableTest.h"
#include "tools/drive/TalkSteps.h"

namespace {

using namespace drive;
using enum CZnSeatId;

class ChatTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        JoinTable(*this);
    }

    // The drawer must be open. The text is added to what the field already holds, and a refused
    // line stays there.
    void Say(std::string_view text) {
        Tap({100, 503});
        Type(text);
        TapPicture("btn_Chat_send01");
    }
    void Shout(std::string_view text) {
        TapPicture("btn_horn");
        AwaitPanel(CZunLyrTable::kWorldChat);
        Tap("喊话内容");
        // The line break sends the shout.
        Type(std::string(text) + "\n");
        Wait(0.4f);
    }
    static bool HasBadge() { return ShowsPicture("Number02"); }
    /// Until no speech bubble shows at a seat.
    void AwaitBubblesGone() {
        Await([] { return !ShowsPicture("img_mychat002"); });
    }
    size_t LinesSent() { return Server().controls.Received<TableChatBody>().size(); }
};

TEST_F(ChatTest, AMentionIsForTheLongestNicknameAfterTheSign) {
    CZunTable& table = *ActiveTable().GetTable();
    const int32_t me = Me(*this).id;
    const int32_t other = SeatAt(Left).UserId();
    // The three names now each begin with the one before: 测试, 测试玩家 (the player) and 测试玩家二. A match
    // that stops at the shortest name would pick the wrong person.
    table.GetJoin(other)->nickname = "测试";
    table.GetJoin(SeatAt(Right).UserId())->nickname = "测试玩家二";

    // A line is shown when it names the player, names nobody after the sign, addresses everybody,
    // or is the player's own. A name without the sign does not count, and a space after the sign
    // means that no one is named.
    const std::tuple<int32_t, std::string_view, bool> cases[] = {
        {other, "@测试玩家 你好", true},
        {other, "你好 @测试玩家", true},
        {other, "@测试玩家二 你好", false},
        {other, "@测试 别让测试玩家看", false},
        {other, "测试玩家不在 @测试 你好", false},
        {other, "@ 测试 你好", true},
        {other, "@所有人 你好", true},
        {me, "@测试玩家二 你好", true},
    };
    for (const auto& [sender, text, shown] : cases) {
        EXPECT_EQ(IsShowChat(&table, {.senderId = sender, .text = text}), shown) << text;
    }
    // A mention with nothing but a space after it is empty.
    EXPECT_TRUE(IsNoContent(&table, "@测试玩家二 "));
    EXPECT_FALSE(IsNoContent(&table, "@测试 ok"));

    HearAtTable(*this, PlayerAt(*this, Left), "@测试玩家二 悄悄话");
    // A line for somebody else leaves neither a bubble nor a badge.
    EXPECT_FALSE(Shows("悄悄话") || HasBadge());
    HearAtTable(*this, PlayerAt(*this, Left), "@测试玩家 悄悄话");
    EXPECT_TRUE(Shows("悄悄话") && HasBadge());
}

TEST_F(ChatTest, LinesShowAtTheSeatAndInTheDrawerNewestLowest) {
    HearAtTable(*this, PlayerAt(*this, Right), "#3#");
    EXPECT_TRUE(ShowsPicture("imgExpression03"));
    EXPECT_FALSE(HasBadge());
    HearAtTable(*this, PlayerAt(*this, Left), "第一句");
    EXPECT_TRUE(Shows("第一句") && HasBadge());
    Await([] { return !Shows("第一句"); });  // the bubble goes

    OpenTableChat(*this);
    // Opening the drawer marks the lines as seen.
    EXPECT_FALSE(HasBadge());
    Say("我不卖币");
    // The bubble repeats the text, and FindLabel could otherwise find it instead of the drawer's
    // line.
    AwaitBubblesGone();
    // y grows upwards, so the newer line has the smaller bottom.
    EXPECT_LT(FindLabel("我不卖币")->worldBounds().bottom(), FindLabel("第一句")->worldBounds().bottom());
    EXPECT_EQ(FindPictures("imgChatLine").size(), 2u);
    // The player's own line about selling coins brings no warning; the neighbour's does, just
    // below it.
    EXPECT_FALSE(ShowsPicture("imgRiskTips"));
    HearAtTable(*this, PlayerAt(*this, Left), "便宜卖币");
    ASSERT_TRUE(ShowsPicture("imgRiskTips"));
    AwaitBubblesGone();
    EXPECT_LT(FindPictures("imgRiskTips").at(0)->worldBounds().top(), FindLabel("便宜卖币")->worldBounds().bottom());

    // A touch beside the drawer closes it.
    Tap({700, 400});
    Await([] { return !ActiveTable().child(CZunLyrTable::kTableChat); });
}

TEST_F(ChatTest, OnlyTheNumberOfAnExpressionBetweenTwoSignsIsOne) {
    // Text after the number, a number without a picture, a plus sign, zero, and a number too long
    // for an integer: each stays plain text.
    const Texts words = {"#3 abc#", "#15#", "#+2#", "#0#", "#99999999999999999999#"};
    for (const std::string& text : words) {
        HearAtTable(*this, PlayerAt(*this, Left), text);
        EXPECT_TRUE(Shows(text)) << text;  // in the bubble at the seat
        EXPECT_FALSE(ShowsPicture("imgExpression")) << text;
        AwaitBubblesGone();
    }
    HearAtTable(*this, PlayerAt(*this, Right), "#3#");
    EXPECT_TRUE(ShowsPicture("imgExpression03"));

    OpenTableChat(*this);
    for (const std::string& text : words) EXPECT_TRUE(Shows(text)) << text;
    EXPECT_EQ(FindPictures("imgChatLine").size(), words.size());  // the expression stays out of the list
}

TEST_F(ChatTest, TheDrawerKeepsTheNewestHundredAndOneLines) {
    server::Table& table = ServerTable(*this);
    const server::Account& neighbour = PlayerAt(*this, Left);
    // Broadcast straight from the server's table, which is quicker than one heard line at a time.
    for (int line = 1; line <= 102; ++line)
        table.Broadcast(
            TableChatBody{{table.Id(), server::DescribeChat(neighbour, "第" + std::to_string(line) + "句")}});
    Wait(0.3f);
    AwaitBubblesGone();

    const std::list<CZnChatTblShow>& log = ActiveTable().ChatLog();
    // The log runs from oldest to newest. Of 102 lines the first was dropped, so it begins with
    // the second.
    ASSERT_EQ(log.size(), 101u);
    EXPECT_EQ(log.front().chat.text.Str(), "第2句");
    EXPECT_EQ(log.back().chat.text.Str(), "第102句");
    OpenTableChat(*this);
    EXPECT_TRUE(Shows("第102句"));
}

TEST_F(ChatTest, TheDrawerSendsOnlyWhatHasContent) {
    const std::string neighbour = PlayerAt(*this, Left).nickname;
    OpenTableChat(*this);
    Say("傻瓜");
    EXPECT_TRUE(Shows("不合法字符"));
    // Two backspaces remove the refused two-character word, and the send button then finds an
    // empty field.
    Say("\b\b");
    // Puts the neighbour's mention into the field; alone it is refused, as it has no content.
    TapPicture("btnAT");
    Tap(neighbour);
    TapPicture("btn_Chat_send01");
    EXPECT_TRUE(Shows("无法发送空的内容"));
    EXPECT_EQ(LinesSent(), 0u);
    // The mention is still in the field, so this completes it to a full line.
    Say("好牌");

    TapPicture("btn_Chat_Quick01");
    Tap("别走，再来一局！");
    // A quick phrase is sent by its tap and closes the drawer, which has to be opened again for
    // the expression.
    Await([] { return !ActiveTable().child(CZunLyrTable::kTableChat); });
    OpenTableChat(*this);
    TapPicture("btn_Chat_Expr01");
    TapPicture("imgExpression05");

    Texts sent;
    for (const TableChatBody& line : Server().controls.Received<TableChatBody>()) sent.push_back(line.chat.text.Str());
    EXPECT_THAT(sent, testing::ElementsAre("@" + neighbour + " 好牌", "别走，再来一局！", "#5#"));
}

TEST_F(ChatTest, AShoutCostsAHornOrCoinsAndReachesEveryTable) {
    constexpr int32_t kHorn = 1;
    WireClient stranger(Server().GamePort());
    stranger.Enter("路人");
    AddTable(*this);
    // Leaves exactly one horn, so the first shout uses it up and the second must be paid in coins.
    ASSERT_TRUE(server::TakeItem(Server(), Me(*this), kHorn, Me(*this).CountOf(kHorn) - 1));
    const int64_t coins = Me(*this).Coins();

    Shout("有人吗");
    EXPECT_EQ(Me(*this).CountOf(kHorn), 0);
    EXPECT_EQ(Me(*this).Coins(), coins);
    Shout("再问一次");
    EXPECT_EQ(Me(*this).Coins(), coins - 1000);
    // One coin short of the price of 1,000, so the third shout does not go out.
    SetCoins(999);
    Shout("没钱了");
    EXPECT_EQ(stranger.Received<WorldChatBody>().size(), 2u);

    // The box from the refused shout would lie over the tables.
    g_stage->PopLyrByTag(StageTag::MessageBox);
    // World chat belongs to no single table, so both drawers list the two shouts.
    for (const int table : {0, 1}) {
        TableManager().MoveInTable(table);
        Await([] { return !ActiveTable().IsSliding(); });
        OpenTableChat(*this);
        EXPECT_EQ(FindPictures("imgChatLine").size(), 2u);
        EXPECT_TRUE(Shows("【世界】测试玩家："));
    }
}

TEST_F(ChatTest, NamesInChatLinesAreShownAsTyped) {
    // Looks like a colour code followed by an expression, and both must remain plain characters.
    constexpr std::string_view kName = "{0xFF0000}#3#";
    WireClient stranger(Server().GamePort());
    stranger.Enter(kName);
    // The client does not wait, so the server needs time to create the account before it is looked
    // up.
    Wait(0.3f);
    ServerTable(*this).Watch(*Server().accounts.FindByNickname(kName));
    stranger.Send(WorldChatBody{{.text = "你好"}});
    Await("你好");
    OpenTableChat(*this);
    Await("【世界】{0xFF0000}#3#：");
    // The line keeps its own yellow instead of the red in the name.
    EXPECT_EQ(FindLabel("【世界】{0xFF0000}#3#：")->color(), (Color{255, 222, 0}));

    TapPicture("btnAT");
    Tap(kName);
    Say("嗨");
    Await("@{0xFF0000}#3# 嗨");
    // The #3# inside the mentioned name does not turn the line into an expression.
    EXPECT_FALSE(ShowsPicture("imgExpression03"));
}

TEST_F(ChatTest, SpectatorsCanBeSilenced) {
    WireClient watcher(Server().GamePort());
    watcher.Enter("看客");
    Wait(0.3f);
    // Makes the stranger a spectator, whose lines the player can refuse.
    ServerTable(*this).Watch(*Server().accounts.FindByNickname("看客"));
    const auto speak = [&] {
        watcher.Send(TableChatBody{{ActiveTable().TableId(), {.text = "加油"}}});
        Wait(0.3f);
    };
    server::SetFlag(Server(), Me(*this), CAcf::RefuseOnLook, true);
    speak();
    // The badge tells whether a line was let through, since the drawer stays closed.
    EXPECT_FALSE(HasBadge());
    server::SetFlag(Server(), Me(*this), CAcf::RefuseOnLook, false);
    speak();
    EXPECT_TRUE(HasBadge());
}

}  // namespace
