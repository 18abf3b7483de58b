/*
 * Feeds notifications into the queue and checks what the player gets to see: a tip, a box or
 * nothing. The table row found under the notification's two numbers supplies both the text and the
 * name of the handler. Queued notifications are applied as the clock runs, so the tests wait
 * before they look.
 */
#include "config/TableMng.h"
#include "model/flow/Notifications.h"
#include "protocol/wire/AccountMessages.h"
#include "tests/ui/UiTest.h"

namespace {

class Notification : public UiTest {
protected:
    /// Applies a notification whose row names the handler and has the text.
    void Receive(const char* handler, const char* text, int subId, int64_t value = 0) {
        g_TableMng->notices[{kId, subId}] = {text, handler};
        // The name contains %s on purpose: once filled into a text it must not be treated as a
        // format again.
        NtfAddArg(CNtfArgEx{{value, kId, subId}, "阿%s花"});
        Wait(0.5f);
    }
    static CZunMessageBox* Box() { return drive::Topmost<CZunMessageBox>(); }

    static constexpr int kId = 9000;
};

TEST_F(Notification, AFramesNotificationsEndTheWaitAndApplyInOrderOnce) {
    NtfRegNetMsgEvn("Note", [this](const CNtfInI&, const CNtfArgLcl& notice) {
        heard_.push_back(std::to_string(notice.value));
        // With this result no tip follows, which keeps the screen empty for the check below.
        return ThenTip::No;
    });
    g_TableMng->notices[{kId, 0}] = {"silent", "Note"};
    NtfBeginWait("等待");
    Wait(0.1f);
    EXPECT_TRUE(g_WaitHUD);

    // The value needs more than 32 bits, so a narrowed one would be noticed.
    NtfAddArg(CNtfArg{int64_t{1} << 40, kId});
    // No row exists for this number, and it must neither be heard nor hold up the one after it.
    NtfAddArg(CNtfArg{0, kId + 1});
    NtfAddArg(CNtfArg{-2, kId});
    Wait(0.1f);
    EXPECT_THAT(Heard(), ElementsAre("1099511627776", "-2"));
    EXPECT_THAT(drive::Texts(), IsEmpty());

    NtfAddArg(CNtfArg{3, 141, 77});
    Await("牌桌77布牌错误3");
}

TEST_F(Notification, EachHandlerShowsItsTextInATipOrABox) {
    enum Where { kTip, kBox };
    // An unregistered handler still shows its row's text as a tip, with %s left as it stands.
    // Amounts are cut, not rounded: 12399 is 1.2399万 and shows as 1.23万.
    const struct {
        const char *handler, *text;
        int subId;
        int64_t value;
        Where where;
        const char* shown;  ///< Null for nothing.
    } cases[] = {
        {"", "一句话", 0, 0, kTip, "一句话"},
        {"NotRegistered", "100%s", 0, 0, kTip, "100%s"},
        {"OnNtfSendEnd", "完毕", 0, 0, kTip, nullptr},
        {"OnNtfJoinFaile", "坐满了", 0, 0, kBox, "坐满了"},
        {"OnNtfAccDif", "不正确", 2, 0, kBox, "不正确"},
        {"OnNtfAccDif", "不正确", 3, 0, kTip, nullptr},
        {"OnNtfPickupTask", "获得%s", 1, 12399, kTip, "获得1.23万"},
        {"OnNtfPickupTask", "获得%s", 1, -1, kTip, nullptr},
        {"OnNtfGetGemByUseItem", "%lld或%d", 0, 50, kTip, "50或50"},
        {"OnNtfBrokeSupply", "不足\\n送%d", 1, 20000, kBox, "不足送20000"},
        {"OnNtfBrokeSupply", "领完了", 2, 0, kTip, "领完了"},
        {"OnNtffriendOP", "已添加%s", 0, 0, kTip, "已添加阿%s花"},
        {"OnNtfChampNoMoney", "门票不足", 0, 6, kTip, "门票不足"},
        {"OnNtfChampNoMoney", "门票不足", 0, 5, kBox, "不足"},
        {"OnNtfChampClose", "%s取消", 0, 777, kBox, "晚场取消"},
        {"OnNtfChampClose", "%s取消", 0, 778, kTip, nullptr},
    };
    // Number 777 has a title to fill in, while 778 has no record and therefore shows nothing.
    g_TableMng->champs[777].title = "晚场";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " " + c.text);
        Receive(c.handler, c.text, c.subId, c.value);
        EXPECT_EQ(Box() != nullptr, c.where == kBox);
        EXPECT_TRUE(c.shown ? Shows(c.shown) : drive::Texts().empty()) << testing::PrintToString(drive::Texts());
        if (Box()) Box()->NtfExitScene();
        // Tips and boxes must be gone before the next case, or a leftover text would be taken for
        // its result.
        Await([] { return drive::Texts().empty(); });
    }
}

}  // namespace
