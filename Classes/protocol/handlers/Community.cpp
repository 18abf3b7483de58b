#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "protocol/ServerMessages.h"
#include "screens/community/friends/Friends.h"
#include "screens/community/friends/SearchResults.h"
#include "stage/Stage.h"

namespace {

CZnMailDB CopyToLocalMailBase(const CZnMailC& mail) {
    return {.mailId = mail.mailId,
            .time = mail.time,
            .itemIds = mail.itemIds,
            .itemCounts = mail.itemCounts,
            .coins = mail.coins,
            .flags = mail.flags,
            .serverValue1 = mail.serverValue1,
            .serverValue2 = mail.serverValue2};
}

void CopyToLocalMail(const ListedMail& mail) {
    CZnMailDB& stored = g_pDTMng->mails.emplace_back(CopyToLocalMailBase(mail.base));
    stored.sender = mail.sender;
    stored.title = mail.title;
    stored.text = mail.text;
}

CZnfrnDB CopyToLocalfrind(const CZnfrnDT& record) {
    return {.accountId = record.accountId,
            .iconId = record.iconId,
            .flags = record.flags,
            .type = record.type,
            .serverValue = record.serverValue,
            .nickname = record.nickname.Str()};
}

}  // namespace

void CZnSCMails::Execute() {
    if (StartsList(body.page)) g_pDTMng->mails.clear();
    for (const ListedMail& mail : body.mails) CopyToLocalMail(mail);
    if (EndsList(body.page) && g_stage) g_stage->UpdateMailNum();
}

void CZnSCMail::Execute() {
    CopyToLocalMail({body.base, body.sender.Str(), body.title.Str(), body.text.Str()});
    if (g_stage) g_stage->UpdateMailNum();
}

void CZnSCMailRef::Execute() {
    for (const auto& [mailId, flags] : body.items) {
        if (flags.Has(MailFlag::Deleted)) {
            g_pDTMng->RemoveMail(mailId);
        } else if (CZnMailDB* mail = g_pDTMng->GetMail(mailId)) {
            mail->flags = flags;
        }
    }
    if (g_stage) g_stage->UpdateMailNum();
}

void CZnSCfriendA::Execute() {
    if (body.page == FriendPage::First || body.page == FriendPage::Only) g_pDTMng->friends.clear();
    for (const CZnfrnDT& record : body.friends) g_pDTMng->Addfriend(CopyToLocalfrind(record), /*atFront=*/false);
    if (body.page == FriendPage::Only || body.page == FriendPage::Last) CZunLyrAddFriend::UpdatefriendLyr();
}

void CZnSCfriend::Execute() {
    if (body.type == CfrnType::Removed) {
        g_pDTMng->Delefriend(body.accountId);
    } else {
        g_pDTMng->Addfriend(CopyToLocalfrind(body), /*atFront=*/true);
    }
    if (body.type == CfrnType::Friend && g_stage) g_stage->PopLyrByTag(StageTag::SearchResults);
    CZunLyrAddFriend::UpdatefriendLyr();
}

void CZnSCfndA::Execute() {
    NtfRecvfnd(body.items);
}

void CZnSCOffChat::Execute() {
    for (const CZnChatA& chat : body.items) {
        g_pDTMng->chat.push_front({.receiverId = GetMasterID(), .chat = chat, .offline = true});
    }
    if (g_stage) g_stage->UpdateOffChatNum();
}

void CZnSCInJoin::Execute() {
    if (g_stage) g_stage->RecvPlayInvite(body.tableId, body.ante, body.inviter.View());
}
