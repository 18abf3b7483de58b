/*
 * Changes a private list of mails without waiting for the server. Each change posts its message
 * only if the copy really changed, so repeating a call sends nothing twice.
 */
#include "screens/community/mail/MailCopies.h"

#include <algorithm>

#include "GavoUtil/Lookup.h"
#include "protocol/client/CommunitySenders.h"

namespace {

bool IsRead(const CZnMailDB& mail) {
    return mail.flags.Has(MailFlag::Read);
}

bool SortByDate(const CZnMailDB& a, const CZnMailDB& b) {
    return a.time > b.time;
}

}  // namespace

MailCopies::MailCopies(std::vector<CZnMailDB> mails) : mails_(std::move(mails)) {
    SortAllMails();
}

void MailCopies::SortAllMails() {
    std::ranges::stable_sort(mails_, SortByDate);
    // Being stable, this second sort keeps the date order within each group, with false before
    // true: unread 5, read 9 and unread 7 become unread 7, unread 5, read 9.
    std::ranges::stable_sort(mails_, {}, IsRead);
}

const CZnMailDB* MailCopies::Find(int32_t mailId) const {
    return FindBy(mails_, &CZnMailDB::mailId, mailId);
}

bool MailCopies::UnreadToRead(int32_t mailId) {
    CZnMailDB* mail = FindBy(mails_, &CZnMailDB::mailId, mailId);
    if (!mail || IsRead(*mail)) return false;
    mail->flags.Set(MailFlag::Read);
    // Sorting moves the mails, so the pointer may now show another one; only the id is used from
    // here.
    SortAllMails();
    CZnCSMailR::PostToSever(mailId);
    return true;
}

bool MailCopies::Take(int32_t mailId) {
    CZnMailDB* mail = FindBy(mails_, &CZnMailDB::mailId, mailId);
    if (!mail || !HasUntaken(*mail)) return false;
    mail->flags.Set(MailFlag::AttachmentsTaken);
    CZnCSMailG::PostToSever(mailId);
    return true;
}

bool MailCopies::Delete(int32_t mailId) {
    if (std::erase_if(mails_, [&](const CZnMailDB& mail) { return mail.mailId == mailId; }) == 0) return false;
    CZnCSMailD::PostToSever({mailId});
    return true;
}

bool MailCopies::DeleteIfSpent(int32_t mailId) {
    const CZnMailDB* mail = Find(mailId);
    return mail && IsRead(*mail) && !HasUntaken(*mail) && Delete(mailId);
}
