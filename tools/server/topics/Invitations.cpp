// Invitations to a table: of chosen friends, or of everybody in the hall. An invitation stands in for a password.

#include <algorithm>

#include "GavoUtil/Lookup.h"
#include "protocol/wire/TableRequests.h"
#include "tools/server/Player.h"

namespace server {
namespace {

// Turns one invite request into a list of guests, admits each who does not see the table yet and
// sends an invitation, then gives the inviter a single answer for the whole request.
std::vector<Account*> Addressees(Server& server, const Account& player, const std::vector<int32_t>& chosen) {
    std::vector<Account*> guests = server.OnlinePlayers();
    std::erase_if(guests, [&](const Account* guest) {
        if (chosen.empty()) return !server.tables.ShownTo(*guest).empty();
        // An id from the request counts only if that account is online and also stands among the
        // player's contacts, so naming a stranger's id invites nobody.
        return std::ranges::count(chosen, guest->id) == 0 || !FindBy(player.contacts, &Contact::id, guest->id);
    });
    return guests;
}

void Invite(Server& server, Account& player, const InviteToTableBody& request) {
    Table* table = server.tables.Find(request.tableId);
    if (!table || !table->Shows(player) || table->Setup().kind == PlayerTableKind::Tournament) {
        return server.Notify(player, "Refused");
    }
    size_t refusals = 0;
    for (const Account* guest : Addressees(server, player, request.accountIds)) {
        if (guest->Has(CAcf::RefuseInvite) || guest->blacklist.contains(player.id)) {
            ++refusals;
        } else if (!table->Shows(*guest)) {
            table->Admit(*guest);
            server.Send(*guest, TableInvitationBody{
                                    .tableId = table->Id(), .ante = table->Setup().ante, .inviter = player.nickname});
        }
    }
    // Two refusals out of two chosen give InviteRefused, two out of three give InviteSent. An open
    // invitation names nobody, so it is answered with InviteSent whatever the refusals.
    const bool allRefuse = !request.accountIds.empty() && refusals == request.accountIds.size();
    server.Notify(player, allRefuse ? "InviteRefused" : "InviteSent");
}

const Topic kInvitations("invitations", [](Server& server) { server.On(Invite); });

}  // namespace
}  // namespace server
