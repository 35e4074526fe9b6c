#pragma once

#include "store/Database.h"

#include <chrono>
#include <optional>

namespace fretzel::server {

using AccountId = std::int64_t;

struct Account {
    AccountId id = 0;
    std::string email;
    std::string stageName;   ///< Empty for none.
    std::string pictureName; ///< Empty for none.
};

/// Who has an account, and the secrets by which they prove it. Secrets are stored only as hashes.
class Accounts {
public:
    static constexpr std::chrono::seconds SESSION_LIFE = std::chrono::days(30);

    explicit Accounts(Database& database) : _database(database) {}

    void create(const std::string& email, const std::string& password, const std::string& stageName);
    /// Addresses are compared without regard to case.
    std::optional<AccountId> find(const std::string& email);
    Account get(AccountId id);

    void setStageName(AccountId id, const std::string& name);
    /// Every picture gets a new, unguessable name, so no cache shows an old one.
    void setPicture(AccountId id, const std::string& png);
    std::optional<std::string> picture(const std::string& name);
    /// True the first time it is asked for an account.
    bool takeInvitationPrompt(AccountId id);

    /// Accepts the password, a login token or the temporary password, which then becomes the password.
    bool logIn(AccountId id, const std::string& secret);
    bool hasPassword(AccountId id, const std::string& password);
    /// Revokes the login tokens, the temporary password and every session but `keptSession`.
    void setPassword(AccountId id, const std::string& password, const std::string& keptSession = {});
    /// Good for a day. The password stays valid until this one is used.
    std::string issueTemporaryPassword(AccountId id);
    /// What a device keeps in place of the password.
    std::string issueLoginToken(AccountId id);

    /// Returns the value of the session's cookie.
    std::string openSession(AccountId id);
    std::optional<AccountId> ownerOfSession(const std::string& cookie);
    void closeSession(const std::string& cookie);

private:
    Database& _database;
};

} // namespace fretzel::server
