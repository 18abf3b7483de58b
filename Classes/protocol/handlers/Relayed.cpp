// Both ends of the messages that players send to one another.

#include <algorithm>

#include "GavoUtil/FileData.h"
#include "model/player/Player.h"
#include "protocol/client/RelayedSenders.h"
#include "screens/community/friends/Friends.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/screen/TableScreen.h"
#include "stage/ChatCommands.h"
#include "stage/Stage.h"

namespace {

/// Completes and sends a chat body, unless the text is a command.
template <class ChatMessage>
bool PostChat(ChatMessage& message, CZnChatA& chat, std::string_view text) {
    if (ZunApplyGMCmd(text)) return true;
    InitChatArg(chat, text);
    NtfSendMsg(message);
    return false;
}

}  // namespace

void InitChatArg(CZnChatA& chat, std::string_view text) {
    chat = {.senderId = GetMasterID(),
            .iconId = g_pSelf->GetValue(CZnVType::HeadIcon),
            .vipLevel = g_pSelf->GetValue(CZnVType::VipLevel),
            .nickname = g_pSelf->nickname,
            .text = text};
}

bool CMsgChatW::PostToSever(std::string_view text) {
    CMsgChatW message;
    return PostChat(message, message.body, text);
}

void CMsgChatW::Execute() {
    if (g_stage) g_stage->RecvWorldChat(body);
    if (CZunTableMng* manager = FindTableManager()) manager->NtfRecvWorldChat(body);
}

bool CMsgChatB::PostToSever(int tableId, std::string_view text) {
    CMsgChatB message;
    message.body.tableId = tableId;
    return PostChat(message, message.body.chat, text);
}

void CMsgChatB::Execute() {
    RecvTableChat(body);
}

bool CMsgChaFrnd::PostToSever(int friendId, std::string_view text) {
    CMsgChaFrnd message;
    message.body.receiverId = friendId;
    return PostChat(message, message.body.chat, text);
}

void CMsgChaFrnd::Execute() {
    RecvWorldChatVisFri(body);
}

void CZnMsgUseItem::PostToSever(int tableId, int targetId, int itemId, int count) {
    Post({{.tableId = tableId, .throwerId = GetMasterID(), .targetId = targetId, .itemId = itemId, .count = count}});
}

void CZnMsgUseItem::Execute() {
    if (CZunLyrTable* screen = FindTableScreen(body.tableId)) screen->RecvUseItem(body);
}

void CZnMsgFile::PostToSever(int tag, std::string path) {
    const auto bytes = ZunReadFile(path);
    if (!bytes || bytes->empty()) return;
    std::ranges::replace(path, '\\', '/');
    Post({.tag = tag, .name = path.substr(path.rfind('/') + 1), .data = {bytes->begin(), bytes->end()}});
}

void CZnMsgFile::Execute() {
    if (!body.data.empty()) ZunWriteToFile(body.name.View(), {body.data.data(), body.data.size()});
}
