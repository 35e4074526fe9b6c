#pragma once

#include "courses/LocalText.h"

#include <filesystem>
#include <istream>
#include <set>
#include <string_view>
#include <vector>

namespace fretzel::server {

/// A content file: "name: value" lines, each perhaps followed by indented translations.
/// Every mistake is thrown as a `std::runtime_error` that names the file and the line.
class TextFile {
public:
    struct Field {
        std::string name;
        LocalText value;
        int line = 0;
    };

    explicit TextFile(const std::filesystem::path& path);
    TextFile(std::string name, std::istream&& stream);

    const std::vector<Field>& fields() const { return _fields; }
    std::vector<Field> all(std::string_view name) const;
    /// The field of that name, which must be there.
    const Field& field(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }

    int number(std::string_view name, int least, int most) const;
    /// Which of `choices` the field holds; the first when the field is left out.
    std::size_t choice(std::string_view name, const std::vector<std::string_view>& choices) const;
    bool flag(std::string_view name) const { return choice(name, {"no", "yes"}) == 1; }

    /// Catches misspelt names, which would otherwise be silently ignored.
    void allowOnly(const std::set<std::string_view>& names) const;
    [[noreturn]] void fail(int line, const std::string& message) const;

private:
    const Field* find(std::string_view name) const;

    std::string _name;
    std::vector<Field> _fields;
};

} // namespace fretzel::server
