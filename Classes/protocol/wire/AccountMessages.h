#pragma once

// What the server says about the link, the session and the player's own account.

#include <array>
#include <cstdint>
#include <string>

#include "model/rules/Card.h"
#include "model/rules/PlayerEnums.h"
#include "protocol/wire/Fields.h"

/// The server's first word on a new connection; until it comes the link does not count as up.
using AcceptBody = EmptyBody<MessageId::Accept>;
using HeartbeatReplyBody = EmptyBody<MessageId::HeartbeatReply>;

struct LoginQueueBody {
    static constexpr MessageId kId = MessageId::LoginQueue;
    int32_t position = 0;
    int32_t length = 0;
};

struct ShutdownBody {
    static constexpr MessageId kId = MessageId::Shutdown;
    int32_t seconds = 0;  ///< Below 1: now.
};

/// A result, refusal or event without a message of its own. The two ids pick a row of the notification table.
struct CNtfArg {
    WireInt64 value;
    int32_t id = 0;
    int32_t subId = 0;
};
static_assert(sizeof(CNtfArg) == 16);
using NotificationBody = RecordBody<MessageId::Notification, CNtfArg>;

struct CNtfArgEx {
    CNtfArg arg;
    FixedText<256> text;
};
static_assert(sizeof(CNtfArgEx) == 272);
using TextNotificationBody = RecordBody<MessageId::TextNotification, CNtfArgEx>;

/// Lines for the end of the rolling banner's list.
using TipsBody = ListBody<MessageId::Tips, std::string>;

/// A line for the rolling banner to show at once.
struct UrgentTipBody {
    static constexpr MessageId kId = MessageId::UrgentTip;
    std::string text;

    static void Fields(auto& self, auto& io) { io(self.text); }
};

struct PlayerValue {
    WireInt64 value;
    CZnVType kind{};
};
static_assert(sizeof(PlayerValue) == 12);
using PlayerValuesBody = ListBody<MessageId::PlayerValues, PlayerValue>;

struct PlayerTextsBody {
    static constexpr MessageId kId = MessageId::PlayerTexts;
    NicknameText nickname;
    FixedText<128> signature;
};
static_assert(sizeof(PlayerTextsBody) == 164);

enum class PlayerTextKind : int32_t { Nickname = 1, Signature };

struct TextChangedBody {
    static constexpr MessageId kId = MessageId::TextChanged;
    PlayerTextKind kind{};
    FixedText<128> text;
};
static_assert(sizeof(TextChangedBody) == 132);

/// The own best hand, top row first.
using BestHandBody = ListBody<MessageId::BestHand, CZnCrdDT>;

/// Any player's card.
struct ProfileBody {
    static constexpr MessageId kId = MessageId::Profile;
    WireInt64 coins;
    int32_t accountId = 0;
    int32_t iconId = 0;
    AccountFlags accountFlags;
    Unused<4> unused1{};
    int32_t gamesPlayed = 0;
    Unused<4> unused2{};
    int32_t level = 0;
    int32_t experience = 0;
    Unused<8> unused3{};
    int32_t bestWin = 0;
    int32_t bestHandScore = 0;
    int32_t fantasyCount = 0;
    Unused<8> unused4{};
    int32_t fantasyStreak = 0;
    std::array<int32_t, 3> bracelets{};
    NicknameText nickname;
    FixedText<128> signature;
    std::array<CZnCrdDT, 13> bestHand{};
    Unused<6> unused5{};
};
static_assert(sizeof(ProfileBody) == 280);

/// Replaces a row of the level table.
struct LevelRow {
    WireInt64 levelUpPoints;
    WireInt64 award;
    int32_t level = 0;
    float returnRate = 0;
};
static_assert(sizeof(LevelRow) == 24);
using LevelRowsBody = ListBody<MessageId::LevelRows, LevelRow, 150>;
