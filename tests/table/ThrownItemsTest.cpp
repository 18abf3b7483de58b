/*
 * Throws items between the seats of a table and checks the animations, the purchase and the
 * refusals, on screen and in what the server has received. SeeThrow starts a throw directly, while
 * the other tests go through a player's pop-up: an owned item flies at once, and one that isn't
 * owned first opens the quantity dialog, where confirming both buys and throws. AskForGlasses
 * brings a test to that dialog, and Key must follow it, as it types into the dialog's keypad.
 */
#include "protocol/wire/RelayedMessages.h"
#include "stage/Stage.h"
#include "tests/table/TableTest.h"
#include "tools/drive/TalkSteps.h"

namespace {

using namespace drive;
using enum CZnSeatId;

class ThrownItemsTest : public TableTest {
protected:
    // CountOf takes these numbers for the bag. In a throw the same rose is item 1 and the glass
    // item 2.
    static constexpr int32_t kRoseInBag = 21;
    static constexpr int32_t kGlassInBag = 22;
    static constexpr int64_t kGlassPrice = 100;

    // The layer exists only while a throw plays, so its absence means that the throw is over.
    static bool IsPlaying() { return ActiveTable().child(CZunLyrTable::kThrownItem) != nullptr; }
    size_t ThrowsSent() { return Server().controls.Received<ThrowItemBody>().size(); }

    void AskForGlasses() {
        JoinTable(*this);
        OpenPlayerPopup(*this, Left);
        TapPicture("ImgItem/glass");
        Await(StageTag::ItemQuantity);
    }
    /// Replaces the quantity, and leaves the keypad open.
    void Key(std::string_view digits) {
        TapPicture("bkg_playgift_text01");
        Await(StageTag::Keypad);
        // Empties the field, so that the digits make up the whole number.
        TapPicture("btn_playcount03");
        for (const char digit : digits) Tap(std::string(1, digit));
    }
};

TEST_F(ThrownItemsTest, EachItemPlaysThroughAndGoes) {
    // A row's place gives its item, from 1. The names in a row are awaited in that order, and the
    // eighth row has none: an unknown item must still end its throw.
    const std::vector<std::vector<std::string_view>> stages = {
        {"meiguihua01"},    {"jiubei"},          {"jidan01", "jidan02"},           {"tanke01", "baozha", "touxiang"},
        {"qiongguifushen"}, {"guanjunshoulian"}, {"daodan", "baozha", "touxiang"}, {/* an unknown item */},
    };
    JoinTable(*this);
    int32_t item = 0;
    for (const auto& animations : stages) {
        SeeThrow(*this, ++item, Left, Right);
        for (const std::string_view name : animations)
            EXPECT_TRUE(Until([&] { return ShowsAnimation(name); }, 3)) << name;
        // The next throw begins only when this layer has gone, or its animations could be mistaken
        // for the last item's.
        EXPECT_TRUE(Until([] { return !IsPlaying(); }, 5)) << item;
    }
}

TEST_F(ThrownItemsTest, EachFlyingPictureStaysForItsOwnThrowAfterItHasFaded) {
    // Seconds from the picture's take-off to its removal; the ghost and the ring stay until the throw is over.
    const struct {
        int32_t item;
        std::string_view picture;
        float lifetime;
    } kCases[] = {
        {1, "A_imgRose", 1.33f},     {2, "A_imgGlass", 2.53f},  {3, "A_imgEgg", 1.93f},      {4, "A_imgTank01", 0.93f},
        {5, "A_imgGoastBody", 4.5f}, {6, "A_imgRing01", 3.04f}, {7, "A_imgBullet01", 1.33f},
    };
    JoinTable(*this);
    for (const auto& thrown : kCases) {
        // Looks the layer up afresh on each call, because it goes away with the throw and a kept
        // pointer would outlive it.
        const auto flying = [&thrown] {
            const engine::Node* layer = ActiveTable().child(CZunLyrTable::kThrownItem);
            if (!layer) return false;
            return std::ranges::any_of(layer->children(), [&thrown](const engine::Node* node) {
                const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
                return sprite && sprite->texture() &&
                       sprite->texture()->name().find(thrown.picture) != std::string::npos;
            });
        };
        SeeThrow(*this, thrown.item, Left, Right);
        Await(flying, 5);
        int frames = 0;
        // Counts frames from the first sight of the picture to its removal. The limit of 600 ends
        // the loop if the picture never goes, and the comparison below then fails.
        for (; flying() && frames < 600; ++frames) Frame();
        EXPECT_NEAR(static_cast<float>(frames) * kFrameSeconds, thrown.lifetime, 0.05f) << thrown.picture;
        Await([] { return !IsPlaying(); }, 5);
    }
}

TEST_F(ThrownItemsTest, AnItemWhoseTargetHasLeftLandsInTheMiddle) {
    JoinTable(*this);
    SeeThrow(*this, 3, Bottom, Left);
    // The target leaves while the egg is on its way; jidan02 is the second of its two animations.
    ServerTable(*this).Leave(PlayerAt(*this, Left));
    Await([] { return ShowsAnimation("jidan02"); });
    EXPECT_EQ(ActiveTable().child(CZunLyrTable::kThrownItem)->children().back()->position(), engine::Point(568, 384));
}

TEST_F(ThrownItemsTest, AnOwnedItemFliesAtOnce) {
    JoinTable(*this);
    OpenPlayerPopup(*this, Right);
    EXPECT_TRUE(ShowsPicture("N004_5"));
    TapPicture("ImgItem/flower");
    // No wait comes before this check: the throw starts and the picture goes from five roses to
    // four with the tap itself.
    EXPECT_TRUE(IsPlaying() && ShowsPicture("N004_4"));
    EXPECT_EQ(Me(*this).CountOf(kRoseInBag), 4);
    EXPECT_EQ(Server().controls.Received<ThrowItemBody>().back().targetId, SeatAt(Right).UserId());

    Tap({568, 500});
    EXPECT_FALSE(ShowsPicture("btnUserInfo"));
    Await(PlayerAt(*this, Right).nickname);
}

TEST_F(ThrownItemsTest, AnUnownedItemIsBoughtByKeypad) {
    AskForGlasses();
    const int64_t coins = Me(*this).Coins();
    Key("12");
    Tap({900, 560});
    // Takes one off the 12 typed in, and 11 glasses at 100 each cost 1100.
    TapPicture("btn_addnum01");
    EXPECT_TRUE(Shows("1100"));
    Tap("确   定");
    EXPECT_TRUE(IsPlaying());
    EXPECT_FALSE(IsOpen(StageTag::ItemQuantity));
    EXPECT_EQ(Me(*this).Coins(), coins - 11 * kGlassPrice);
    // Eleven were bought and one of them is in the air.
    EXPECT_EQ(Me(*this).CountOf(kGlassInBag), 10);
}

TEST_F(ThrownItemsTest, TheQuantityStopsAtTheLimitAndAtThePurse) {
    AskForGlasses();
    // Enough for any quantity, as 999 glasses cost 99,900, so it is the limit that cuts 1500 down
    // to 999.
    SetCoins(1'000'000);
    Key("1500");
    EXPECT_TRUE(Shows("只能购买这么多了") && FindLabel("999"));
    Tap({900, 560});

    // The quantity is still 999, far beyond 4250 coins. Confirming must bring up a message, keep
    // the dialog open and send nothing.
    SetCoins(4250);
    Tap("确   定");
    EXPECT_TRUE(IsOpen(StageTag::MessageBox) && IsOpen(StageTag::ItemQuantity));
    EXPECT_EQ(ThrowsSent(), 0u);
    g_stage->PopLyrByTag(StageTag::MessageBox);
    Await([this] { return Stack().front() == StageTag::ItemQuantity; });

    // 43 glasses would cost 4300, more than the 4250 coins, so the quantity drops to 42 and the
    // price to 4200.
    Key("43");
    EXPECT_TRUE(IsOpen(StageTag::MessageBox) && Shows("4200"));
}

TEST_F(ThrownItemsTest, ConfirmingAfterTheTargetHasLeftSendsNothingAndLeavesTheDialog) {
    AskForGlasses();
    ServerTable(*this).Leave(PlayerAt(*this, Left));
    // The pop-up goes with its player, but the dialog that it opened stays and now has no target.
    Await([] { return ActiveTable().child(CZunLyrTable::kPlayerPopup) == nullptr; });
    Tap("确   定");
    // Leaves time for a request to reach the server, or the count of 0 would prove nothing.
    Wait(0.3f);
    EXPECT_TRUE(IsOpen(StageTag::ItemQuantity));
    EXPECT_EQ(ThrowsSent(), 0u);
    Tap("取   消");
    Await([this] { return !IsOpen(StageTag::ItemQuantity); });
}

TEST_F(ThrownItemsTest, ASpectatorGetsOnlyTheTip) {
    WatchHouseTable(*this);
    OpenPlayerPopup(*this, Left);
    TapPicture("ImgItem/flower");
    EXPECT_TRUE(Shows("旁观时不能发道具！"));
    // The tip alone isn't enough: the throw must not be sent either.
    EXPECT_EQ(ThrowsSent(), 0u);
}

}  // namespace
