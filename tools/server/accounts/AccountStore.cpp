/*
 * Keeps the accounts in a map by id and mirrors them in a JSON file. Loading fills accounts_ and
 * then copies it to saved_, which stands for what the file last held. Callers change accounts
 * directly through pointers, and SaveIfChanged finds the changes by comparing the two maps. It
 * also runs when the store is destroyed.
 */
#include "tools/server/accounts/AccountStore.h"

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/base/SafeFile.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CZnCard, suit, rank)

namespace server {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ItemCount, item, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Mail, id, time, sender, title, body, coins, items, read, taken)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Contact, id, stranger)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ChatLine, sender, text)
// With defaults, so that a field can be added without making older files unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, id, login, passwordHash, nickname, signature, values, bag,
                                                avatars, cardBacks, cardFaces, contacts, blacklist, mails, offlineChat,
                                                bestHand, counts, chipsAtTables)

namespace {

constexpr int32_t kFirstId = 10001;
constexpr int32_t kLastId = std::numeric_limits<uint16_t>::max();
constexpr mode_t kOwnerOnly = 0600;

std::optional<std::vector<Account>> ReadAccounts(const std::filesystem::path& file) {
    try {
        // Without content to read, the parser gets an empty text, which is not valid JSON, so this
        // ends like a damaged file: with nullopt.
        return nlohmann::json::parse(engine::readWholeFile(file).value_or("")).get<std::vector<Account>>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

AccountStore::AccountStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!std::filesystem::exists(file_)) return;
    std::optional<std::vector<Account>> accounts = ReadAccounts(file_);
    if (!accounts) {
        // Going on would let a later save overwrite the unread file, so the server refuses to
        // start.
        if (!engine::setAside(file_)) throw std::runtime_error("cannot read " + file_.string());
        std::fprintf(stderr, "gavo-server: %s cannot be read and was set aside\n", file_.c_str());
        return;
    }
    for (Account& account : *accounts) {
        // A game does not survive a restart, so 300 coins and 2000 chips load as 2300 coins and no
        // chips.
        account.values[CZnVType::Coins] += std::exchange(account.chipsAtTables, 0);
        accounts_[account.id] = std::move(account);
    }
    saved_ = accounts_;
}

Account* AccountStore::Create(std::string login) {
    // The map is ordered, so its last key is the highest id. After 65535 the next would be 65536,
    // which no longer fits.
    const int32_t id = accounts_.empty() ? kFirstId : accounts_.rbegin()->first + 1;
    if (id > kLastId) return nullptr;
    return &(accounts_[id] = {.id = id, .login = std::move(login)});
}

Account* AccountStore::Find(int32_t id) {
    const auto found = accounts_.find(id);
    return found == accounts_.end() ? nullptr : &found->second;
}

Account* AccountStore::FindByLogin(std::string_view login) {
    return FindBy(&Account::login, login);
}

Account* AccountStore::FindByNickname(std::string_view nickname) {
    return FindBy(&Account::nickname, nickname);
}

Account* AccountStore::FindBy(std::string Account::*field, std::string_view text) {
    // House players have no login and new accounts no nickname, so an empty text would find one of
    // those.
    if (text.empty()) return nullptr;
    for (auto& [id, account] : accounts_) {
        if (account.*field == text) return &account;
    }
    return nullptr;
}

void AccountStore::SaveIfChanged() {
    if (accounts_ == saved_) return;
    std::string text;
    for (const auto& [id, account] : accounts_) {
        text += text.empty() ? "[\n" : ",\n";
        // Broken UTF-8 is replaced instead of throwing, so one bad string cannot stop the save.
        text += nlohmann::json(account).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    if (engine::writeFileSafely(file_, text + "\n]\n", kOwnerOnly)) {
        // Updated after a successful write and not before, so a failed one is tried again at the
        // next call.
        saved_ = accounts_;
    } else {
        std::fprintf(stderr, "gavo-server: cannot write %s\n", file_.c_str());
    }
}

}  // namespace server
