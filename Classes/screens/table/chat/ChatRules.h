#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/wire/RelayedMessages.h"

class CZunTable;

/// A line of a table screen's chat log.
struct CZnChatTblShow {
    bool world = false;
    CZnChatA chat;
};

/// The longest nickname of the table's players and spectators that directly follows the text's first "@"; empty when
/// there is none. The longest, because one nickname may begin another.
std::string FindPlayerName(const CZunTable* table, std::string_view text);

/// The text as it is shown: the nickname that it mentions stands as the player has it, whatever markup it holds.
std::string ShownChatText(const CZunTable* table, std::string_view text);

/// A line that mentions somebody is shown only to him, and to its sender if he has a seat.
bool IsShowChat(CZunTable* table, const CZnChatA& chat);

/// Whether the text is empty, blank or a bare mention.
bool IsNoContent(const CZunTable* table, std::string_view text);

/// The number of the first chat expression, such as "#3#", in the text.
std::optional<int> FindExpression(std::string_view text);
