#pragma once

#include <filesystem>
#include <map>
#include <string_view>

#include "tools/server/accounts/Account.h"

namespace server {

/// Every account, kept in one file. References to accounts stay valid for as long as the store lives.
class AccountStore {
public:
    /// Loads the file. One that cannot be understood is set aside, and the store starts empty.
    explicit AccountStore(std::filesystem::path file);
    ~AccountStore() { SaveIfChanged(); }
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    /// Null when the ids have run out: some requests carry them in 16 bits.
    Account* Create(std::string login);

    Account* Find(int32_t id);
    Account* FindByLogin(std::string_view login);
    Account* FindByNickname(std::string_view nickname);
    std::map<int32_t, Account>& All() { return accounts_; }

    void SaveIfChanged();

private:
    Account* FindBy(std::string Account::*field, std::string_view text);

    std::filesystem::path file_;
    std::map<int32_t, Account> accounts_;
    std::map<int32_t, Account> saved_;
};

}  // namespace server
