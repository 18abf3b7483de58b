#pragma once

#include <vector>

#include "model/store/Records.h"

/// Whether the mail has attachments that are still to be taken.
inline bool HasUntaken(const CZnMailDB& mail) {
    return mail.HasAttach() && !mail.flags.Has(MailFlag::AttachmentsTaken);
}

/// The mail box's own copy of the mails, always in the order of its list: the unread ones first, newest first.
/// A change is made here at once and told to the server, whose answer goes to the data store alone.
class MailCopies {
public:
    explicit MailCopies(std::vector<CZnMailDB> mails);

    const std::vector<CZnMailDB>& All() const { return mails_; }
    /// Valid until the next change; null for an unknown id.
    const CZnMailDB* Find(int32_t mailId) const;

    // Each is false, and does nothing, when there is nothing to do.
    bool UnreadToRead(int32_t mailId);
    bool Take(int32_t mailId);
    bool Delete(int32_t mailId);
    /// Deletes a mail that is read and has nothing left to take.
    bool DeleteIfSpent(int32_t mailId);

private:
    void SortAllMails();

    std::vector<CZnMailDB> mails_;
};
