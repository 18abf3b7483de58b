#pragma once

// Changes to an account that its client hears of at once, and the messages that describe an account.

#include <string_view>

#include "protocol/wire/CommunityMessages.h"
#include "tools/server/Server.h"

namespace server {

void SetValue(Server& server, Account& player, CZnVType kind, int64_t value);
void AddValue(Server& server, Account& player, CZnVType kind, int64_t amount);
void SetFlag(Server& server, Account& player, CAcf flag, bool on);
/// Takes coins or beans. False, taking nothing and saying nothing, when they are short or the amount is negative.
[[nodiscard]] bool Spend(Server& server, Account& player, CZnVType kind, int64_t amount);

/// A bag key differs from its item's id, so that a client which mixes the two up is found out.
constexpr int32_t kBagKeyOffset = 5000;
constexpr int32_t BagKeyOf(int32_t item) {
    return item + kBagKeyOffset;
}
constexpr int32_t ItemOfBagKey(int32_t key) {
    return key > kBagKeyOffset ? key - kBagKeyOffset : 0;
}
void GiveItem(Server& server, Account& player, int32_t item, int32_t count);
/// False, taking nothing and saying nothing, when the bag holds too few or the count is not positive.
[[nodiscard]] bool TakeItem(Server& server, Account& player, int32_t item, int32_t count);

/// Fills in the mail's id and time.
void DeliverMail(Server& server, Account& player, Mail mail);
MailFlags FlagsOf(const Mail& mail);

CZnfrnDT DescribeContact(Server& server, const Contact& contact);
CZnChatA DescribeChat(const Account& sender, std::string_view text);

/// At most seven Chinese characters, with nothing blocked or unprintable in it. Says nothing of its being taken.
bool IsValidNickname(const Server& server, std::string_view nickname);

void SendBag(Server& server, Account& player);
void SendMails(Server& server, Account& player);
void SendFriends(Server& server, Account& player);
void SendBestHand(Server& server, Account& player);

}  // namespace server
