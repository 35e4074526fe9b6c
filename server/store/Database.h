#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace fretzel::server {

/// The server's SQLite file. For one thread at a time; failures are thrown as `std::runtime_error`.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string, std::span<const std::byte>>;

    /// A column of a result in both readings; NULL is 0 and the empty text.
    struct Cell {
        std::int64_t number = 0;
        std::string text;
    };
    using Row = std::vector<Cell>;

    /// Opens the file, making it and its tables when they are not there.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement. Only a literal is taken, so outside values can only be bound.
    template <std::size_t N>
    std::vector<Row> run(const char (&sql)[N], const std::vector<Parameter>& parameters = {}) {
        return execute(sql, parameters);
    }

    /// On return all that `work` changed is on the disk; if it throws, none of it happened.
    void transaction(const std::function<void()>& work);

private:
    std::vector<Row> execute(const char* sql, const std::vector<Parameter>& parameters);
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace fretzel::server
