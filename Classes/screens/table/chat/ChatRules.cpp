/*
 * Decides who a chat line addresses, and from that how it is shown, to whom, and whether it says
 * anything. The other mention rules rest on FindPlayerName, which reads the players and spectators
 * present at the time of the call.
 */
#include "screens/table/chat/ChatRules.h"

#include "GavoCtrl/text/Markup.h"
#include "GavoUtil/text/Strings.h"
#include "model/player/Player.h"
#include "model/table/Table.h"

std::string FindPlayerName(const CZunTable* table, std::string_view text) {
    const size_t sign = text.find('@');
    if (!table || sign == std::string_view::npos) return {};
    std::string longest;
    const auto consider = [&](const std::string& nickname) {
        // With players "Al" and "Alan", the text "@Alan hi" finds "Alan", whichever is considered
        // first.
        if (nickname.size() > longest.size() && text.substr(sign + 1).starts_with(nickname)) longest = nickname;
    };
    for (const CZunJoin& join : table->Joins()) consider(join.nickname);
    for (const auto& [id, spectator] : table->spectators) consider(spectator.nickname);
    return longest;
}

std::string ShownChatText(const CZunTable* table, std::string_view text) {
    const std::string addressee = FindPlayerName(table, text);
    if (addressee.empty()) return std::string(text);
    const size_t name = text.find('@') + 1;
    return std::string(text.substr(0, name)) + Verbatim(addressee) + std::string(text.substr(name + addressee.size()));
}

bool IsShowChat(CZunTable* table, const CZnChatA& chat) {
    const std::string addressee = FindPlayerName(table, chat.text.View());
    // A mention that matches nobody counts as none, so everyone sees the line.
    if (addressee.empty() || addressee == g_pSelf->nickname) return true;
    return chat.senderId == GetMasterID() && table->GetJoin(chat.senderId);
}

bool IsNoContent(const CZunTable* table, std::string_view text) {
    constexpr size_t kSignAndSpace = 2;
    const std::string addressee = FindPlayerName(table, text);
    // "@Bob " has 5 bytes, not more than 3 + 2, and so is bare; "@Bob hi" has 7 and passes.
    return Trim(text).empty() || (!addressee.empty() && text.size() <= addressee.size() + kSignAndSpace);
}

std::optional<int> FindExpression(std::string_view text) {
    return FindFaceIcon(text);
}
