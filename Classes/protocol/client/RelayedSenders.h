#pragma once

// The messages that travel both ways: the client sends them and receives those of other players.
//
// The chat senders answer true, sending nothing, when the text was a chat command.

#include <string>
#include <string_view>

#include "protocol/Message.h"
#include "protocol/wire/RelayedMessages.h"

/// Fills in a line of chat as written by the own player.
void InitChatArg(CZnChatA& chat, std::string_view text);

struct CMsgChatW final : Message<WorldChatBody, "CMsgChatW"> {
    static bool PostToSever(std::string_view text);
    void Execute() override;
};

struct CMsgChatB final : Message<TableChatBody, "CMsgChatB"> {
    static bool PostToSever(int tableId, std::string_view text);
    void Execute() override;
};

struct CMsgChaFrnd final : Message<FriendChatBody, "CMsgChaFrnd"> {
    static bool PostToSever(int friendId, std::string_view text);
    void Execute() override;
};

struct CZnMsgUseItem final : Message<ThrowItemBody, "CZnMsgUseItem"> {
    static void PostToSever(int tableId, int targetId, int itemId, int count);
    void Execute() override;
};

struct CZnMsgFile final : Message<FileBody, "CZnMsgFile"> {
    /// Sends a file under its last path component; nothing for a missing or empty file.
    static void PostToSever(int tag, std::string path);
    void Execute() override;
};

struct CMsgPickUp final : Message<PickUpBody, "CMsgPickUp"> {
    static void PostToSever(int a, int b, int c, int d) { Post({{b, a, c, d}}); }
};

struct CMsgCache final : Message<CacheBody, "CMsgCache"> {
    static void PostToSever() { Post({}); }
    bool CanCache() const { return false; }
};
