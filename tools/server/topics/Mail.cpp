// Reading, emptying and deleting mail. Each is confirmed with the mail's new state.

#include "GavoUtil/Lookup.h"
#include "protocol/wire/CommunityRequests.h"
#include "tools/server/Player.h"

namespace server {
namespace {

// Finds mails by id in the player's own list, changes them there and sends back their flags, so
// that the client shows what the server holds.
void Confirm(Server& server, const Account& player, const Mail& mail) {
    server.Send(player, MailStatesBody{{{mail.id, FlagsOf(mail)}}});
}

void Read(Server& server, Account& player, const ReadMailBody& request) {
    Mail* mail = FindBy(player.mails, &Mail::id, request.mailId);
    if (!mail) return;
    mail->read = true;
    Confirm(server, player, *mail);
}

void Take(Server& server, Account& player, const TakeAttachmentsBody& request) {
    Mail* mail = FindBy(player.mails, &Mail::id, request.mailId);
    // A second request for the same attachments ends here without an answer. The mark is set
    // before anything is given, so the contents are handed out once.
    if (!mail || mail->taken) return;
    mail->read = mail->taken = true;
    if (mail->coins > 0) AddValue(server, player, CZnVType::Coins, mail->coins);
    for (const auto& [item, count] : mail->items) GiveItem(server, player, item, count);
    Confirm(server, player, *mail);
}

void Delete(Server& server, Account& player, const DeleteMailsBody& request) {
    MailStatesBody states;
    for (const int32_t id : request.items) {
        std::erase_if(player.mails, [&](const Mail& mail) { return mail.id == id; });
        // Each requested id is reported as deleted, even one that matched no mail, so a client
        // with an outdated list drops it too.
        states.items.push_back({id, {MailFlag::Deleted}});
    }
    server.Send(player, states);
}

const Topic kMail("mail", [](Server& server) {
    server.On(Read);
    server.On(Take);
    server.On(Delete);
});

}  // namespace
}  // namespace server
