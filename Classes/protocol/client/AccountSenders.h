#pragma once

// The messages that the client sends about the link, the session and the player's own account.

#include <string_view>

#include "protocol/Message.h"
#include "protocol/wire/AccountRequests.h"

struct CZnCSHeart final : Message<HeartbeatBody, "CZnCSHeart"> {
    using Message::Message;
};

struct CZnCSBkg final : Message<SleepBody, "CZnCSBkg"> {
    using Message::Message;
};

struct CZnCSGoOn final : Message<ResumeBody, "CZnCSGoOn"> {
    using Message::Message;
    void SetAccount(std::string_view account) { body.account = account; }
};

struct CZnCSLgnAcc final : Message<AccountLoginBody, "CZnCSLgnAcc"> {
    /// Logs in with what the game account holds.
    static void PostToSever();
};

struct CZnCSLogin final : Message<GameLoginBody, "CZnCSLogin"> {
    /// Logs in with what the game account holds.
    static void PostToSever();
};

struct CZnCSLgout final : Message<LogoutBody, "CZnCSLgout"> {
    static void PostToSever() { Post({}); }
};

struct CZnCSRole final : Message<CreateRoleBody, "CZnCSRole"> {
    static void PostToSever(std::string_view nickname, std::string_view signature, int iconId, int sexId);
    void SetRole(std::string_view nickname) { body.nickname = nickname; }
};

struct CZnCSAccMdy final : Message<BindAccountBody, "CZnCSAccMdy"> {
    /// Puts the account prefix before the name. The game account changes only once the server accepts.
    static void PostToSever(std::string_view name, std::string_view passwordDigest);
};

struct CZnCSReqDT final : Message<RequestDataBody, "CZnCSReqDT"> {
    static void PostToSever(DataSet sets) { Post({sets}); }
};

struct CZnCSView final : Message<ViewPlayerBody, "CZnCSView"> {
    /// True, sending nothing, when g_ViewDT is this player's and was asked for within this second: show it at once.
    static bool PostToSever(int accountId);
};

struct CZnCSMdySay final : Message<ChangeSignatureBody, "CZnCSMdySay"> {
    static void PostToSever(std::string_view signature) { Post({signature}); }
};

struct CZnCSMdyNick final : Message<ChangeNicknameBody, "CZnCSMdyNick"> {
    static void PostToSever(int renameCardKey, std::string_view nickname) { Post({renameCardKey, nickname}); }
};

struct CZnCSMdyValue final : Message<ChangeValueBody, "CZnCSMdyValue"> {
    static void PostToSever(ValueChange change, int value = 0) { Post({change, value}); }
};

struct CZnCSIcon final : Message<IconOpBody, "CZnCSIcon"> {
    static void PostToSever(IconOp op, int itemId) { Post({op, itemId}); }
};

struct CZnCSFile final : Message<RequestFileBody, "CZnCSFile"> {
    static void PostToSever(int tag, std::string_view name) { Post({tag, name}); }
};
