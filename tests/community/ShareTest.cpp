/*
 * Opens each kind of share card straight through its create function and checks what the card
 * draws: the avatar's shape, the coins and the share buttons. The tests are tables of cases that
 * run through one helper, which opens a card and waits until its background is there. Pictures are
 * looked for by name and by the place of their middle, because the same picture may also stand
 * elsewhere on the screen. Each case closes its card before the next opens.
 */
#include <functional>

#include "config/TableMng.h"
#include "protocol/wire/TournamentMessages.h"
#include "screens/community/share/Share.h"
#include "stage/RoundAvatar.h"
#include "tests/community/CommunityTest.h"

namespace {

using namespace drive;

class Share : public CommunityTest {
protected:
    /// Where the card puts the avatar: the card's corner at (117, 69.5), the avatar's middle at (63, 45) in it.
    static constexpr engine::Point kAvatar{180, 114.5f};

    static bool ShowsPictureAround(std::string_view name, engine::Rect area) {
        return std::ranges::any_of(FindPictures(name), [area](const engine::Sprite* sprite) {
            return area.contains(sprite->worldBounds().center());
        });
    }
    // Only a round avatar that covers the avatar's place counts, so one shown elsewhere on the
    // screen does not.
    static bool AvatarIsRound() {
        return std::ranges::any_of(Visible<RoundAvatar>(),
                                   [](const RoundAvatar* avatar) { return avatar->worldBounds().contains(kAvatar); });
    }

    void ShowCard(const std::function<void()>& open) {
        open();
        Await(StageTag::Share);
        // The dialog can be open before its background is drawn, so checks made after the first
        // wait alone could come too early.
        Await([] { return ShowsPicture("BigBkg/share_"); });
    }
};

// Holds no items, so the card has only the coins to show as the prize.
const CZnChmpEnd kCoinsOnly{.coinsWon = 500, .place = 3};

TEST_F(Share, OnlyTheLevelAndTournamentCardsShowTheAvatarSquare) {
    EnterHall(*this);
    const struct {
        const char* card;
        std::function<void()> open;
        bool round;
    } cases[] = {{"best hand", [] { CZunLyrShare::create(1); }, true},
                 {"wealth", [] { CZunLyrShare::create3(1); }, true},
                 {"level", [] { CZunLyrShare::create4(1); }, false},
                 {"tournament", [] { CZunLyrShare::createJBS(kCoinsOnly); }, false}};
    for (const auto& [card, open, round] : cases) {
        SCOPED_TRACE(card);
        ShowCard(open);
        EXPECT_EQ(AvatarIsRound(), round);
        // A square of 10 around the avatar's middle, from (175, 109.5) to (185, 119.5). The ring's
        // picture must be centred there on all four cards, whatever the avatar's shape.
        EXPECT_EQ(ShowsPictureAround("bkgIconCircle.png", {kAvatar.x - 5, kAvatar.y - 5, 10, 10}), true);
        CloseDialog(*this);
    }
}

TEST_F(Share, CoinsOnACardStandWithoutACoinPicture) {
    Me().values[CZnVType::Coins] = 12345;
    EnterHall(*this);
    const struct {
        const char* card;
        std::function<void()> open;
    } cases[] = {{"wealth", [] { CZunLyrShare::create3(1); }},
                 {"tournament", [] { CZunLyrShare::createJBS(kCoinsOnly); }}};
    for (const auto& [card, open] : cases) {
        SCOPED_TRACE(card);
        ShowCard(open);
        // Both amounts, 12345 and 500, contain a 5, so one sign serves as proof for either card.
        EXPECT_TRUE(ShowsPictureAround("N011_5", {560, 180, 300, 100}));
        EXPECT_FALSE(ShowsPictureAround("ImgIcon/imgIcon1.png", {117, 69, 902, 453}));
        CloseDialog(*this);
    }
}

TEST_F(Share, TheShareButtonsAreOnOwnCardsOnlyAndOnlyWhileSharingIsSwitchedOn) {
    EnterHall(*this);
    // The card made by create2 gets the own id and still has no buttons: the way it is opened
    // decides, not the account. The other cards lose theirs through the switch.
    const struct {
        const char* card;
        std::function<void()> open;
        bool switchedOn;
        bool buttons;
    } cases[] = {{"own best hand", [] { CZunLyrShare::create(1); }, true, true},
                 {"other player's hand", [this] { CZunLyrShare::create2(Me().id); }, true, false},
                 {"own best hand, switched off", [] { CZunLyrShare::create(1); }, false, false},
                 {"wealth, switched off", [] { CZunLyrShare::create3(1); }, false, false},
                 {"level, switched off", [] { CZunLyrShare::create4(1); }, false, false},
                 {"tournament, switched off", [] { CZunLyrShare::createJBS(kCoinsOnly); }, false, false}};
    for (const auto& [card, open, switchedOn, buttons] : cases) {
        SCOPED_TRACE(card);
        // Set before the card is opened, so that the card is built with the switch in its new
        // state.
        g_TableMng->keys["SHARE_OPEN"].number = switchedOn ? 1 : 0;
        ShowCard(open);
        EXPECT_EQ(Shows("分享到"), buttons);
        for (const char* network : {"imgQQ", "imgWeiXin", "imgWeiBo", "imgFriendCircle"})
            EXPECT_EQ(ShowsPicture(network), buttons) << network;
        CloseDialog(*this);
    }
    // The last case leaves sharing switched off in a global table, so it is switched on again for
    // whatever runs next.
    g_TableMng->keys["SHARE_OPEN"].number = 1;
}

}  // namespace
