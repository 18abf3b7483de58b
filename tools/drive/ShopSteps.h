#pragma once

// Ways to the store and the bag, and the gestures that their screens share.

#include <string_view>

#include "tools/drive/Driver.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/LobbySteps.h"
#include "tools/drive/Settling.h"
#include "tools/drive/Sight.h"

namespace drive {

/// Some ids of Item.csv.
namespace item {
enum : int32_t {
    kHorn = 1,
    kCoinBag = 2,
    kAvatarCard = 4,
    kCoinRain = 5,
    kTablet = 7,
    kPhoneCredit = 8,
    kRedPacket = 11,
    kPrizeMoney = 15,
    kRose = 21,
    kEgg = 23,
};
}  // namespace item

inline void OpenStore(Driver& game) {
    game.TapPicture("GongYong_shangcheng01");
    game.Await(StageTag::Store);
}

inline void OpenActivities(Driver& game) {
    game.TapPicture("down_btm07");
    game.Await(StageTag::Activities);
}

inline void OpenBag(Driver& game) {
    OpenOwnCard(game);
    game.Tap("我的道具");
    game.Await(StageTag::Bag);
}

inline void OpenGiftCode(Driver& game) {
    OpenSettingsMenu(game);
    game.TapPicture("txt_playset03");
    game.Await(StageTag::GiftCode);
}

inline void OpenFantasyRewards(Driver& game) {
    OpenOwnCard(game);
    game.Tap("梦幻奖励");
    game.Await(StageTag::FantasyRewards);
}

/// The avatar choice, scrolled to the first avatars that cost something.
inline void OpenPricedAvatars(Driver& game) {
    OpenAvatarChoice(game);
    game.Drag({950, 420}, {250, 420}, 1);
    AwaitScrollingStopped(game, 1);
}

/// For the richest player.
inline void OpenGiftScreen(Driver& game) {
    OpenRichestPlayersCard(game);
    game.Tap("赠    送");
    game.Await(StageTag::FriendGift);
}

/// Presses the use button below an item's picture.
inline void UseItem(Driver& game, std::string_view picture) {
    game.AwaitPicture(picture);
    game.Tap(FindPictures(picture).back()->worldBounds().center() - engine::Point(0, 100));
}

/// Taps the topmost quantity field, and waits for its keypad.
inline void OpenKeypad(Driver& game) {
    game.TapPicture("bkg_playgift_text01");
    game.Await(StageTag::Keypad);
}

/// Presses digits on the keypad; "<" deletes.
inline void PressKeys(Driver& game, std::string_view keys) {
    for (const char key : keys) key == '<' ? game.TapPicture("btn_playcount03") : game.Tap(std::string(1, key));
}

/// Opens the keypad, replaces its number and closes it.
inline void TypeNumber(Driver& game, std::string_view digits) {
    OpenKeypad(game);
    PressKeys(game, "<");
    PressKeys(game, digits);
    game.Tap("ok");
}

}  // namespace drive
