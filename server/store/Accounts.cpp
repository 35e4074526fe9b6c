/*
 * Keeps accounts, pictures, sessions and login tokens as rows of the shared database. Passwords
 * are stored under a slow salted hash and checked account by account, while cookies and tokens are
 * stored as digests, so they can be looked up by equality. `logIn` may end in `setPassword`, which
 * revokes the older credentials. No method opens a transaction, so a caller whose steps must hold
 * together wraps them in `Database::transaction`.
 */
#include "store/Accounts.h"

#include "store/Secrets.h"

namespace fretzel::server {
namespace {

// Bound as its count, 86400, and added to `unixepoch()`, which is in seconds too.
constexpr std::chrono::seconds TEMPORARY_PASSWORD_LIFE = std::chrono::days(1);
/// Every profile answer carries a new token; only the latest of an account stay valid.
constexpr int LOGIN_TOKENS_KEPT = 100;

std::optional<AccountId> firstId(const std::vector<Database::Row>& rows) {
    return rows.empty() ? std::nullopt : std::optional(rows[0][0].number);
}

} // namespace

void Accounts::create(const std::string& email, const std::string& password, const std::string& stageName) {
    _database.run("INSERT INTO accounts (email, stage_name, password_hash) VALUES (?, ?, ?)",
                  {email, stageName, secrets::hashPassword(password)});
}

std::optional<AccountId> Accounts::find(const std::string& email) {
    return firstId(_database.run("SELECT id FROM accounts WHERE email = ?", {email}));
}

// The LEFT JOIN keeps an account without a picture, whose NULL name reads as empty text. An id
// without an account makes `rows.at(0)` throw `std::out_of_range`.
Account Accounts::get(AccountId id) {
    const auto rows = _database.run(
        "SELECT email, stage_name, name FROM accounts LEFT JOIN pictures ON account = id WHERE id = ?", {id});
    const auto& row = rows.at(0);
    return {id, row[0].text, row[1].text, row[2].text};
}

void Accounts::setStageName(AccountId id, const std::string& name) {
    _database.run("UPDATE accounts SET stage_name = ? WHERE id = ?", {name, id});
}

// `account` is the primary key, so REPLACE drops the former row, and the old name finds nothing
// from then on.
void Accounts::setPicture(AccountId id, const std::string& png) {
    _database.run("REPLACE INTO pictures (account, name, png) VALUES (?, ?, ?)",
                  {id, secrets::randomToken(), std::as_bytes(std::span(png))});
}

std::optional<std::string> Accounts::picture(const std::string& name) {
    const auto rows = _database.run("SELECT png FROM pictures WHERE name = ?", {name});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0].text);
}

// Test and change are one statement: RETURNING gives a row only to the call that flips the flag,
// so two calls cannot both get true. An unknown id gives false.
bool Accounts::takeInvitationPrompt(AccountId id) {
    return !_database
                .run("UPDATE accounts SET asked_to_invite = 1 WHERE id = ? AND NOT asked_to_invite RETURNING "
                     "id",
                     {id})
                .empty();
}

bool Accounts::logIn(AccountId id, const std::string& secret) {
    const auto token = _database.run("SELECT 1 FROM login_tokens WHERE account = ? AND digest = ?",
                                     {id, secrets::digest(secret)});
    // The token lookup comes first because checking a password runs the slow hash.
    if (!token.empty() || hasPassword(id, secret))
        return true;

    // Without a temporary password ever issued, the expiry is NULL and the comparison fails. After
    // one was replaced by `setPassword`, the expiry may still lie ahead, but the hash is NULL,
    // reads as empty text and is refused by `matchesHash`.
    const auto temporary = _database.run(
        "SELECT temporary_hash FROM accounts WHERE id = ? AND temporary_expires > unixepoch()", {id});
    if (temporary.empty() || !secrets::matchesHash(secret, temporary[0][0].text))
        return false;
    // This revokes sessions as well, so the session for this login has to be opened afterwards.
    setPassword(id, secret);
    return true;
}

bool Accounts::hasPassword(AccountId id, const std::string& password) {
    const auto rows = _database.run("SELECT password_hash FROM accounts WHERE id = ?", {id});
    return secrets::matchesHash(password, rows.at(0)[0].text);
}

void Accounts::setPassword(AccountId id, const std::string& password, const std::string& keptSession) {
    _database.run("UPDATE accounts SET password_hash = ?, temporary_hash = NULL WHERE id = ?",
                  {secrets::hashPassword(password), id});
    _database.run("DELETE FROM login_tokens WHERE account = ?", {id});
    // The caller passes the plain cookie, but the table holds digests, hence the hashing before
    // the comparison.
    _database.run("DELETE FROM sessions WHERE account = ? AND digest != ?",
                  {id, secrets::digest(keptSession)});
}

// A second call overwrites the first, so only the latest temporary password works. The plain text
// exists only in the return value.
std::string Accounts::issueTemporaryPassword(AccountId id) {
    std::string password = secrets::randomPassword();
    _database.run("UPDATE accounts SET temporary_hash = ?, temporary_expires = unixepoch() + ? WHERE id = ?",
                  {secrets::hashPassword(password), TEMPORARY_PASSWORD_LIFE.count(), id});
    return password;
}

std::string Accounts::issueLoginToken(AccountId id) {
    std::string token = secrets::randomToken();
    _database.run("INSERT INTO login_tokens (digest, account) VALUES (?, ?)", {secrets::digest(token), id});
    // Descending ids put the newest first. OFFSET skips the 100 to keep, and LIMIT -1, which is no
    // limit in SQLite, takes the rest: of 101 tokens the oldest goes.
    _database.run("DELETE FROM login_tokens WHERE id IN "
                  "(SELECT id FROM login_tokens WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                  {id, LOGIN_TOKENS_KEPT});
    return token;
}

std::string Accounts::openSession(AccountId id) {
    std::string cookie = secrets::randomToken();
    // Sweeps the expired sessions of all accounts. `ownerOfSession` tests the time itself, so
    // nothing depends on how often this runs.
    _database.run("DELETE FROM sessions WHERE expires <= unixepoch()");
    _database.run("INSERT INTO sessions (digest, account, expires) VALUES (?, ?, unixepoch() + ?)",
                  {secrets::digest(cookie), id, SESSION_LIFE.count()});
    return cookie;
}

std::optional<AccountId> Accounts::ownerOfSession(const std::string& cookie) {
    return firstId(_database.run("SELECT account FROM sessions WHERE digest = ? AND expires > unixepoch()",
                                 {secrets::digest(cookie)}));
}

void Accounts::closeSession(const std::string& cookie) {
    _database.run("DELETE FROM sessions WHERE digest = ?", {secrets::digest(cookie)});
}

} // namespace fretzel::server
