#pragma once

// Things that the player can own or buy. An `icon` is an id for GetImgRes.

#include <cstdint>
#include <string>

enum class CZnItmT {
    None,
    Talk,  ///< A horn for the world chat.
    Gems,
    Head,
    Effect,
    GemRain,
    Nick,      ///< A change of nickname.
    Apple,     ///< A real prize, sent by post.
    Recharge,  ///< Phone credit.
    Minote,    ///< A real prize, sent by post.
    Ticket,
    Lucky,
    CardFace,
    CardBack,
    LuckyGem,
    LuckyMoney,
};

/// A row of "Table/Item.csv".
struct CZnItmInI {
    int pid = 0;
    int icon = 0;
    int value = 0;
    CZnItmT type = CZnItmT::None;
    std::string name;
    std::string desc;

    /// Whether the bag offers to use it.
    bool ShowUseBTN() const;
    /// Whether it is a prize that is claimed through a form.
    bool ShowExchang() const;
    /// The picture's name. Defined in config/Lookups.cpp, outside the core.
    std::string GetIcon() const;
};

/// A coin pack: a row of "Table/Pay.csv".
struct CZnGemExch {
    int pid = 0;
    int gems = 0;   ///< The coins bought.
    int price = 0;  ///< In yuan.
    int days = 0;
    int icon = 0;
    int hot = 0;
    std::string tips;
};

/// A row of "Table/ShopScore.csv".
struct CScoreItm {
    int pid = 0;
    int gems = 0;
    std::string icon;
    std::string tips;
};

/// Goods in the store: a row of "Table/StoreItem.csv".
struct CZnShopInI {
    /// What `type` says it is paid with.
    static constexpr int kForCoins = 1, kForBeans = 3;

    int pid = 0;
    int type = 0;
    int item = 0;
    int count = 0;
    int price = 0;
};

/// An avatar or card style for sale: a row of "Table/Icons.csv".
struct CZnIconInI {
    std::string name;
    int type = 0;
    int item = 0;
    int icon = 0;
    int bigIcon = 0;
    int price = 0;
    std::string desc;
};

enum class ThrownItemKind { None, Flower, Glass, Egg, Tank, Ghost, Ring, Bullet };

/// Something to throw at another seat: a row of "Table/IntetActItems.csv".
struct CZnIntActItemInI {
    int pid = 0;
    ThrownItemKind type = ThrownItemKind::None;
    int item = 0;
    int icon = 0;
    int price = 0;
};
