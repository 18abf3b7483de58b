#pragma once

// What the client asks about the link, the session and the player's own account.

#include <cstdint>

#include "protocol/wire/Fields.h"

using HeartbeatBody = EmptyBody<MessageId::Heartbeat>;
using LogoutBody = EmptyBody<MessageId::Logout>;
/// The application has gone to the background.
using SleepBody = EmptyBody<MessageId::Sleep>;

constexpr int32_t GetMyPlateID() {
    return 4;
}

/// The protocol's version.
constexpr int32_t GetSvrVer() {
    return 114;
}

/// How the login request asks to be let in.
enum class LoginForm : int32_t { GuestOrChannel, Password, Registration };

struct LoginRecord {
    int32_t reserve = 0;
    LoginForm form{};
    int32_t platformId = 0;
    int32_t protocolVersion = 0;
    uint16_t accountType = 0;
    uint16_t adChannel = 0;
    FixedText<48> account;
    FixedText<48> passwordDigest;  ///< Upper-case MD5; empty for guest and channel logins.
    FixedText<48> invitationCode;
    FixedText<48> extra;
};
static_assert(sizeof(LoginRecord) == 212);
using AccountLoginBody = RecordBody<MessageId::AccountLogin, LoginRecord>;
using GameLoginBody = RecordBody<MessageId::GameLogin, LoginRecord>;

/// Why the client asks to go on.
enum class WakeType : int32_t { LostHeartbeat = 0, Background = 1, None = 255 };

/// Picks the session up again, on the same connection or a new one.
struct ResumeBody {
    static constexpr MessageId kId = MessageId::Resume;
    int32_t netKey = 0;
    WakeType wakeType = WakeType::None;
    FixedText<48> account;
};
static_assert(sizeof(ResumeBody) == 56);

struct CreateRoleBody {
    static constexpr MessageId kId = MessageId::CreateRole;
    int32_t protocolVersion = 0;
    int32_t sex = 0;  ///< 0 or 1.
    int32_t iconId = 0;
    uint16_t accountType = 0;
    uint16_t adChannel = 0;
    FixedText<48> account;
    FullText<36> nickname;
    FullText<128> signature;
};
static_assert(sizeof(CreateRoleBody) == 228);

/// Gives a guest account a name and a password.
struct BindAccountBody {
    static constexpr MessageId kId = MessageId::BindAccount;
    FullText<48> account;
    FullText<48> passwordDigest;
};

/// The sets of data that the client can ask for, any number at once.
enum class DataSet : uint32_t {
    ChampList = 0x4,
    Mails = 0x20,
    Friends = 0x40,
    StandardVipTables = 0x200,
    ChampDetails = 0x400,
    WakeUp = 0x1000,
    LevelRanks = 0x4000,
    BestHandRanks = 0x8000,
    WealthRanks = 0x10000,
    Rooms = 0x400000,
    LobbyTopList = 0x2000000,
    BloodVipTables = 0x4000000,
    PlayersPerLevel = 0x20000000,

    // These two include bits that no screen asks for singly.
    Initial = 0xC4067E,
    BackInHall = 0x1000020,
};

struct RequestDataBody {
    static constexpr MessageId kId = MessageId::RequestData;
    DataSet sets{};

    /// Whether every bit of `set` is asked for.
    bool Wants(DataSet set) const {
        const auto bits = static_cast<uint32_t>(set);
        return (static_cast<uint32_t>(sets) & bits) == bits;
    }
};

struct ViewPlayerBody {
    static constexpr MessageId kId = MessageId::ViewPlayer;
    int32_t accountId = 0;
};

struct ChangeSignatureBody {
    static constexpr MessageId kId = MessageId::ChangeSignature;
    FixedText<128> signature;
};

struct ChangeNicknameBody {
    static constexpr MessageId kId = MessageId::ChangeNickname;
    int32_t renameCardKey = 0;  ///< The bag key of a rename card; 0 pays with coins.
    NicknameText nickname;
};
static_assert(sizeof(ChangeNicknameBody) == 40);

enum class ValueChange : int32_t {
    CardBack = 2,  ///< The value is the item's id.
    CardFace = 3,  ///< The value is the item's id.
    ClaimDailyReward = 4,
    TutorialCompleted = 6,
    PrivacyFlags = 7,
    SystemFlags = 8,
    TutorialTestAbandoned = 9,
};

struct ChangeValueBody {
    static constexpr MessageId kId = MessageId::ChangeValue;
    ValueChange change{};
    int32_t value = 0;
};

enum class IconOp : int32_t {
    BuyIconWithItem = 1,
    SelectFreeIcon = 2,
    SelectOwnedIcon = 4,
    BuyIconWithCoins = 5,
    BuyCardBack = 6,
    BuyCardFace = 8,
};

struct IconOpBody {
    static constexpr MessageId kId = MessageId::IconOp;
    IconOp op{};
    int32_t itemId = 0;
};

/// No screen sends it.
struct RequestFileBody {
    static constexpr MessageId kId = MessageId::RequestFile;
    int32_t tag = 0;
    FullText<32> name;
};
