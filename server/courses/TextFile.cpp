#include "courses/TextFile.h"

#include "Text.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace fretzel::server {

TextFile::TextFile(const std::filesystem::path& path) : TextFile(path.string(), std::ifstream(path)) {}

TextFile::TextFile(std::string name, std::istream&& stream) : _name(std::move(name)) {
    if (!stream)
        throw std::runtime_error(_name + " cannot be read");
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        const std::string content = trimmed(line);
        if (content.empty() || content.starts_with('#'))
            continue;
        const auto colon = content.find(':');
        if (colon == std::string::npos)
            fail(number, "expected 'name: value'");
        const std::string key = trimmed(content.substr(0, colon));
        const std::string value = trimmed(content.substr(colon + 1));
        const bool indented = line.front() != content.front();
        if (!indented)
            _fields.push_back({key, {value}, number});
        else if (!_fields.empty() && key.size() == 2)
            _fields.back().value.translations[key] = value;
        else
            fail(number, "only translations are indented, as in '  es: Hola'");
    }
}

std::vector<TextFile::Field> TextFile::all(std::string_view name) const {
    std::vector<Field> result;
    std::ranges::copy_if(_fields, std::back_inserter(result), [&](const Field& f) { return f.name == name; });
    return result;
}

const TextFile::Field* TextFile::find(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::name);
    return found == _fields.end() ? nullptr : &*found;
}

const TextFile::Field& TextFile::field(std::string_view name) const {
    const Field* found = find(name);
    if (!found)
        fail(1, "'" + std::string(name) + "' is missing");
    return *found;
}

int TextFile::number(std::string_view name, int least, int most) const {
    const Field& found = field(name);
    const auto value = wholeNumber(found.value.english, least, most);
    if (!value)
        fail(found.line, "expected a number from " + std::to_string(least) + " to " + std::to_string(most));
    return *value;
}

std::size_t TextFile::choice(std::string_view name, const std::vector<std::string_view>& choices) const {
    const Field* found = find(name);
    if (!found)
        return 0;
    std::string message = "expected one of:";
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == found->value.english)
            return i;
        message.append(" ").append(choices[i]);
    }
    fail(found->line, message);
}

void TextFile::allowOnly(const std::set<std::string_view>& names) const {
    for (const Field& field : _fields)
        if (!names.contains(field.name))
            fail(field.line, "unknown name '" + field.name + "'");
}

void TextFile::fail(int line, const std::string& message) const {
    throw std::runtime_error(_name + ":" + std::to_string(line) + ": " + message);
}

} // namespace fretzel::server
