/*
 * Checks the mailbox screen from reading to deletion, with mails placed directly in the server's
 * account. OpenWith sets them up before the player enters the hall, and the tests then compare the
 * drawn list with what the server still holds. A mail that has been read goes once it is left,
 * unless it has attachments that were not taken. The list is rebuilt with a delay after a removal,
 * so the tests await that.
 */
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "tests/community/CommunityTest.h"

namespace {

using namespace drive;

class MailBox : public CommunityTest {
protected:
    static constexpr int32_t kEgg = 23;
    static constexpr int32_t kTank = 24;

    // Numbers the mails from 1 in the order given, so an id passed in is overwritten.
    void OpenWith(std::vector<server::Mail> mails) {
        int32_t id = 0;
        for (server::Mail& mail : mails) mail.id = ++id;
        Me().mails = std::move(mails);
        EnterHall(*this);
        OpenMail(*this);
    }

    std::vector<std::string> TitlesOnServer() {
        std::vector<std::string> titles;
        for (const server::Mail& mail : Me().mails) titles.push_back(mail.title);
        return titles;
    }
};

TEST_F(MailBox, UnreadMailsComeFirstAndAReadOneGoesWhenItIsLeft) {
    // The newest mail, at 300, comes last because it is read; the unread ones stand by time, 200
    // above 100.
    OpenWith({{.time = 100, .title = "较早", .body = "早的正文"},
              {.time = 300, .title = "已读", .read = true},
              {.time = 200, .sender = "老周", .title = "较晚"}});
    EXPECT_GT(PlaceOf("较晚").y, PlaceOf("较早").y);
    EXPECT_GT(PlaceOf("较早").y, PlaceOf("已读").y);

    Tap("较晚");
    EXPECT_EQ(FindPictures("img_mail02").size(), 1U);
    Tap("较早");
    Await([] { return !Shows("较晚"); });  // the list is rebuilt without the read mail that was left
    EXPECT_TRUE(Shows("早的正文") && Shows("[系统]Gavo"));
    EXPECT_FALSE(Shows("较晚"));

    CloseDialog(*this);
    EXPECT_EQ(TitlesOnServer(), std::vector<std::string>{"已读"});
    EXPECT_EQ(g_pDTMng->mails.size(), 1U);
}

TEST_F(MailBox, TakenAttachmentsArriveOnceAndTheMailThenGoes) {
    OpenWith({{.title = "礼物", .coins = 700, .items = {{kTank, 2}}}});
    const int64_t coins = Me().Coins();
    Tap("礼物");
    Tap("提取附件");
    Await([&] { return g_pSelf->GetBagItemCount(kTank) == 2; });
    Await([&] { return Stack().front() == StageTag::Mail; });
    // A second tap must bring neither another request nor more coins: the 700 are added once.
    Tap("提取附件");
    EXPECT_EQ(g_pSelf->GetINT64(CZnVType::Coins), coins + 700);
    EXPECT_EQ(Requests<TakeAttachmentsBody>().size(), 1U);

    Tap("附 件");
    EXPECT_TRUE(Shows("当前没有未提取附件"));
    EXPECT_TRUE(Me().mails.empty());
}

TEST_F(MailBox, AnUntakenMailSurvivesAndAsksBeforeItIsDeleted) {
    // Equal items are not merged, so three entries of eggs fill three frames.
    OpenWith({{.title = "礼物", .coins = 5, .items = {{kEgg, 1}, {kEgg, 2}, {kEgg, 3}}}});
    Tap("礼物");
    EXPECT_EQ(FindPictures("ImgItem/egg").size(), 3U);
    EXPECT_FALSE(ShowsPicture("imgActivity01")) << "no slot is free for the coins";
    Tap("附 件");
    // The mail is still listed though it was opened, because its attachments are untaken.
    Tap("礼物");
    Tap("删 除");
    Await("还有附件未提取");
    Tap("取消");
    EXPECT_EQ(Me().mails.size(), 1U);

    Tap("删 除");
    Tap("确定");
    Await("当前没有未提取附件");
    EXPECT_TRUE(Me().mails.empty());
}

TEST_F(MailBox, CoinsTakeTheFirstFrameThatNoItemHolds) {
    constexpr int32_t kNotInTheItemTable = 99999;
    // The egg takes the first frame and the unknown item occupies the second without a picture, so
    // the coins land in the third.
    OpenWith({{.title = "礼物", .coins = 5, .items = {{kEgg, 1}, {kNotInTheItemTable, 1}}}});
    Tap("礼物");
    EXPECT_EQ(FindPictures("ImgItem/egg").size(), 1U);
    const std::vector<engine::Sprite*> coins = FindPictures("imgActivity01");
    ASSERT_EQ(coins.size(), 1U);
    EXPECT_GT(coins[0]->worldBounds().center().x, 664) << "the unknown item keeps the second frame";
}

TEST_F(MailBox, AMailOpenedJustBeforeTheRebuildStaysSelected) {
    // 其二 carries coins, so it outlives being read and left; only the deleted 其一 goes.
    OpenWith({{.time = 3, .title = "其一"}, {.time = 2, .title = "其二", .coins = 5}, {.time = 1, .title = "其三"}});
    Tap("其一");
    Tap("删 除");
    Tap("其二");
    Await([] { return !Shows("其一"); });  // the list has been rebuilt without the deleted mail
    ASSERT_EQ(FindPictures("bkg_mail_list02").size(), 1U);
    Tap("其三");
    EXPECT_EQ(FindPictures("bkg_mail_list02").size(), 1U);
    EXPECT_EQ(TitlesOnServer(), (std::vector<std::string>{"其二", "其三"}));
}

}  // namespace
