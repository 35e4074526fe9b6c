/*
 * Wraps one SQLite connection: the constructor opens it and lays out the tables, and `run` hands
 * each literal statement to `execute`, which prepares, binds, steps and finalizes it. Result codes
 * pass through `check`, which turns failures into exceptions, except for the ROLLBACK in
 * `transaction`. Rows are copied out before the statement is finalized, so results stay valid
 * afterwards.
 */
#include "store/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace fretzel::server {
namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int BUSY_TIMEOUT_MS = 5000;

// Times are seconds since 1970, but for `plays.last_played`, which is in milliseconds.
constexpr const char* SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        email TEXT NOT NULL UNIQUE COLLATE NOCASE,
        stage_name TEXT NOT NULL,
        password_hash TEXT NOT NULL,
        temporary_hash TEXT,
        temporary_expires INTEGER,
        asked_to_invite INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS pictures (
        account INTEGER PRIMARY KEY REFERENCES accounts,
        name TEXT NOT NULL UNIQUE,
        png BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS sessions (
        digest TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts,
        expires INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS login_tokens (
        id INTEGER PRIMARY KEY,
        digest TEXT NOT NULL UNIQUE,
        account INTEGER NOT NULL REFERENCES accounts);
    CREATE TABLE IF NOT EXISTS plays (
        account INTEGER NOT NULL REFERENCES accounts,
        lesson INTEGER NOT NULL,
        starts INTEGER NOT NULL,
        last_played INTEGER NOT NULL,
        PRIMARY KEY (account, lesson));
    CREATE TABLE IF NOT EXISTS scores (
        lesson INTEGER NOT NULL,
        tempo INTEGER NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts,
        percent INTEGER NOT NULL,
        points INTEGER NOT NULL,
        PRIMARY KEY (lesson, tempo, account));
    COMMIT;
)";

// SQLITE_STATIC makes SQLite keep the pointer and not copy, so the parameters must stay alive and
// unchanged until the statement is finalized. `execute` meets this by holding them by reference
// throughout.
int bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* text = std::get_if<std::string>(&parameter))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    const auto bytes = std::get<std::span<const std::byte>>(parameter);
    return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
}

// The number is read first, because asking for the blob may convert the value. An integer 12 gives
// 12 and "12". For NULL or a blob of no length the pointer is null, and the text stays empty.
Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; auto& cell : row) {
        cell.number = sqlite3_column_int64(statement, column);
        if (const void* bytes = sqlite3_column_blob(statement, column))
            cell.text.assign(static_cast<const char*>(bytes), sqlite3_column_bytes(statement, column));
        ++column;
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // SQLite may hand out a connection even when opening fails. Taking ownership before the check
    // closes it in that case and lets `check` read its message.
    _connection.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    check(sqlite3_exec(connection, SCHEMA, nullptr, nullptr, nullptr));
}

void Database::transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock now, so `work` cannot fail halfway for want of it. Being
    // outside the `try`, a BEGIN that fails, as in a nested call, does not roll back the
    // transaction already open.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // After some failures SQLite has rolled back by itself, so the result says nothing.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<Database::Row> Database::execute(const char* sql, const std::vector<Parameter>& parameters) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in `sql` is compiled; anything after it would be ignored.
    check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    // SQLite numbers parameters from 1. `bind` is qualified because `Parameter` is a `std` type,
    // which would bring `std::bind` into the lookup.
    for (int index = 1; const Parameter& parameter : parameters)
        check(server::bind(statement, index++, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(readRow(statement));
    // The loop ends with SQLITE_DONE or an error; rows gathered before an error are dropped with
    // the exception.
    check(result);
    return rows;
}

void Database::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_connection.get()));
}

} // namespace fretzel::server
