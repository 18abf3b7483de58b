/*
 * Peoples a new server with house players and equips newcomers. The server's constructor calls
 * CreateHousePlayers, which invents a career and a best hand for each name. Afterwards house
 * players are found by walking the accounts, so no separate list has to be kept up to date.
 * CreateRole gives an account its first values and then its friends, bag and mails.
 */
#include "tools/server/World.h"

#include <algorithm>
#include <array>

#include "tools/server/Player.h"
#include "tools/server/play/Strategy.h"

namespace server {
namespace {

/// Men and women by turns, like the avatars.
constexpr std::array kHouseNames{"江南老周", "林小满",   "顺子哥",   "苏映雪",   "夜航船",   "甜橙汽水", "老陈不爆牌",
                                 "月下听风", "三道皆王", "顾晚晴",   "北城阿凯", "梦幻常客", "一杯龙井", "叶知秋",
                                 "同花先生", "小鹿乱撞", "葫芦大叔", "沈星河",   "稳如泰山", "红桃皇后", "欧阳长风",
                                 "半糖奶茶", "最后一张", "白露未晞", "山城小伍", "慕容清荷", "黑桃骑士", "云朵朵",
                                 "牌桌诗人", "七月安然", "老船长",   "桂花糕"};
constexpr std::array kSignatures{"不爆牌，就是赢。", "今晚也要进梦幻！", "头道一对Q，快乐一整天。",
                                 "以牌会友，欢迎切磋。"};
constexpr int32_t kFirstAvatar = 1001;
constexpr int kAvatarCount = 12;
constexpr size_t kFirstFriends = 4;

/// Ids of Item.csv.
enum StarterItem : int32_t { kHorn = 1, kCoinBag = 2, kAvatarCard = 4, kTicket = 10, kRose = 21, kEgg = 23 };

// Deals and places a hand with the game's own rules instead of inventing one, so the stored score
// agrees with the stored cards.
void GiveBestHand(Account& player, Random& random) {
    Hand hand(DealPiles(1, {}, random).front(), kFewestFantasyCards);
    hand.DealNextStreet();
    hand.Place(ChoosePlacement(hand, random));
    player.bestHand = hand.PlacedCards();
    player.values[CZnVType::BestHandScore] = RoyaltyTotal(hand.PlacedRows());
}

// Nearly every figure is scaled by the level, so that a career looks consistent. Level 40 gives
// 800 to 2400 games, 620,000 to 5,100,000 coins, and 1, 1 and 4 bracelets.
void GiveCareer(Account& player, Random& random) {
    // All house players draw from one generator in turn, so an added, removed or reordered draw
    // changes everybody who comes after it.
    const int level = random.Between(3, 95);
    const int games = level * random.Between(20, 60);
    player.values[CZnVType::Level] = level;
    player.values[CZnVType::Experience] = level * random.Between(5, 50);
    player.values[CZnVType::Coins] = int64_t{level} * level * random.Between(200, 3000) + 300'000;
    player.values[CZnVType::GamesPlayed] = games;
    // Whole-number division: 1200 games give 133 here and 15 in the next line.
    player.values[CZnVType::FantasyCount] = games / 9;
    player.values[CZnVType::FantasyStreak] = games / 80;
    player.values[CZnVType::BestWin] = level * random.Between(500, 3000);
    player.values[CZnVType::Bracelets1] = level / 40;
    player.values[CZnVType::Bracelets2] = level / 25;
    player.values[CZnVType::Bracelets3] = level / 10;
}

void Welcome(Server& server, Account& player) {
    const std::vector<Account*> house = HousePlayers(server);
    // Takes the first house players, or as many as there are.
    for (size_t i = 0; i < std::min(kFirstFriends, house.size()); ++i) player.contacts.push_back({house[i]->id});
    if (!house.empty()) player.offlineChat.push_back({house.front()->id, "欢迎来到Gavo！有空一起打几局。"});

    // Replaces the whole bag without telling the client, unlike GiveItem. The mails below are
    // announced at once if the player is connected.
    player.bag = {{kHorn, 3}, {kCoinBag, 1}, {kRose, 5}, {kEgg, 3}};
    DeliverMail(server, player,
                {.sender = "Gavo牌室",
                 .title = "欢迎来到Gavo",
                 .body = "记住一条就够了：头道不能大过中道，中道不能大过尾道。祝您好牌连连，常入梦幻！"});
    DeliverMail(server, player,
                {.sender = "Gavo牌室",
                 .title = "新手见面礼",
                 .body = "一点心意，请收下。头像卡可以解锁一款头像，门票可以报名Gavo大奖赛。",
                 .coins = 8'000,
                 .items = {{kAvatarCard, 1}, {kTicket, 1}}});
}

}  // namespace

void CreateHousePlayers(Server& server) {
    // Accounts that were loaded from the file are kept, so the house players are made only for an
    // empty store.
    if (!server.accounts.All().empty()) return;
    // Apart from the seed: the same people live in every world, and a first start deals the same cards as a later one.
    Random random(1);
    for (size_t i = 0; i < kHouseNames.size(); ++i) {
        Account& player = *server.accounts.Create({});
        player.nickname = kHouseNames[i];
        // The four signatures repeat in order through the names.
        player.signature = kSignatures[i % kSignatures.size()];
        AccountFlags flags;
        // Relies on the order of the names, where men have the even indexes. A name inserted in
        // the middle would shift all those after it.
        flags.Set(CAcf::Male, i % 2 == 0);
        // False only for index 3, the last of the four that Welcome takes as friends.
        flags.Set(CAcf::Online, i + 1 != kFirstFriends);  // One of a newcomer's friends is always away.
        player.values[CZnVType::AccountFlags] = flags.Bits();
        // Runs from 1001 to 1012 and starts again at the thirteenth name. The even number of
        // avatars keeps men and women matched to them.
        player.values[CZnVType::HeadIcon] = kFirstAvatar + static_cast<int>(i) % kAvatarCount;
        GiveCareer(player, random);
        GiveBestHand(player, random);
    }
}

std::vector<Account*> HousePlayers(Server& server) {
    std::vector<Account*> house;
    for (auto& [id, account] : server.accounts.All()) {
        if (account.IsHouse()) house.push_back(&account);
    }
    return house;
}

// Picks the online house player who sits at the fewest tables, leaving out those already at the
// given one. A null table leaves out nobody for that reason. At least one candidate must remain,
// since the result is a reference.
Account& PickHousePlayer(Server& server, Table* table) {
    std::vector<Account*> house = HousePlayers(server);
    std::erase_if(house,
                  [&](Account* player) { return !player->Has(CAcf::Online) || (table && table->SeatOf(*player)); });
    // The first by id, so that a newcomer's friends are at the tables that open first.
    return **std::ranges::min_element(house, {},
                                      [&](Account* player) { return server.tables.SeatedAt(*player).size(); });
}

void CreateRole(Server& server, Account& player, std::string nickname, int32_t icon, bool male) {
    AccountFlags flags{CAcf::TutorialPending};
    flags.Set(CAcf::Male, male);
    // An account without a password hash is a guest.
    flags.Set(CAcf::Guest, player.passwordHash.empty());
    player.nickname = std::move(nickname);
    // Replaces all earlier values and sends none of them, so the client has to get them
    // separately.
    player.values = {{CZnVType::CreatedTime, server.timers.WallSeconds()},
                     {CZnVType::Coins, kStartingCoins},
                     {CZnVType::Level, 1},
                     {CZnVType::HeadIcon, icon},
                     {CZnVType::AccountFlags, flags.Bits()}};
    Welcome(server, player);
}

}  // namespace server
