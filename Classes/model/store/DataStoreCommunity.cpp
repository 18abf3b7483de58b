// Mail, friends and friend chat.

#include "GavoUtil/Lookup.h"
#include "model/store/DataStore.h"

namespace {

// Copies the matching lines in their stored order, so callers get a list of their own and `chat`
// stays as it is.
template <class Test>
ChatList Lines(const ChatList& chat, const Test& test) {
    ChatList lines;
    std::ranges::copy_if(chat, std::back_inserter(lines), test);
    return lines;
}

}  // namespace

CZnMailDB* CZunDTMng::GetMail(int32_t mailId) {
    return FindBy(mails, &CZnMailDB::mailId, mailId);
}

// Erases the first mail with this id; an unknown id changes nothing.
void CZunDTMng::RemoveMail(int32_t mailId) {
    const auto found = std::ranges::find(mails, mailId, &CZnMailDB::mailId);
    if (found != mails.end()) mails.erase(found);
}

CZnfrnDB* CZunDTMng::Getfriend(int32_t accountId) {
    return FindBy(friends, &CZnfrnDB::accountId, accountId);
}

bool CZunDTMng::IsfrndOf(int32_t accountId, CfrnType type) {
    const CZnfrnDB* record = Getfriend(accountId);
    return record && record->type == type;
}

std::vector<CZnfrnDB> CZunDTMng::GetfrndOf(CfrnType type) const {
    std::vector<CZnfrnDB> found;
    std::ranges::copy_if(friends, std::back_inserter(found), [&](const CZnfrnDB& one) { return one.type == type; });
    return found;
}

// Keeps one record for each account. A known friend is overwritten where it stands, so `atFront`
// counts only for a new one.
void CZunDTMng::Addfriend(const CZnfrnDB& record, bool atFront) {
    if (CZnfrnDB* known = Getfriend(record.accountId)) {
        *known = record;
    } else {
        friends.insert(atFront ? friends.begin() : friends.end(), record);
    }
}

void CZunDTMng::Delefriend(int32_t accountId) {
    friends.remove_if([&](const CZnfrnDB& record) { return record.accountId == accountId; });
}

ChatList CZunDTMng::GetUrdMsgLst() const {
    return Lines(chat, std::not_fn(&CZnChatFLV::read));
}

ChatList CZunDTMng::GetReadMsgLst() const {
    return Lines(chat, &CZnChatFLV::read);
}

// Replaces the whole chat. Read lines come first and unread ones after them, whatever their times,
// and a line in neither list is gone.
void CZunDTMng::RefChatFlvLst(ChatList read, ChatList unread) {
    chat = std::move(read);
    chat.splice(chat.end(), unread);
}

ChatList CZunDTMng::GetAccOffChatFLV(int32_t accountId) const {
    return Lines(chat, [&](const CZnChatFLV& line) { return line.Involves(accountId); });
}

// Counts only lines that the account sent. An unread line addressed to it does not make this true.
bool CZunDTMng::GetAccUrdChatFLV(int32_t accountId) const {
    return std::ranges::any_of(chat,
                               [&](const CZnChatFLV& line) { return !line.read && line.chat.senderId == accountId; });
}

// Unread offline lines go because the next login brings them again, and keeping them would show
// them twice. Lines between other accounts go too, so the chat holds only what concerns `ownId`.
void CZunDTMng::DropStaleChat(int32_t ownId) {
    chat.remove_if([&](const CZnChatFLV& line) { return (line.offline && !line.read) || !line.Involves(ownId); });
}

void CZunDTMng::RemoveOffChatFLV(int32_t accountId) {
    chat.remove_if([&](const CZnChatFLV& line) { return line.Involves(accountId); });
}
