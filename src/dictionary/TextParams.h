#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fretzel {

/// The value of the placeholder "${name}" in a text.
struct TextParam {
    TextParam(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    TextParam(std::string name, int value) : TextParam(std::move(name), std::to_string(value)) {}

    std::string name;
    std::string value;
};

/// Written as `{{"index", 1}, {"max", 3}}`.
using TextParams = std::vector<TextParam>;

} // namespace fretzel
