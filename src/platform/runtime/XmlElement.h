#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fretzel {

/// An element of an XML document with its attributes and child elements. Text and comments are left out.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;

    /// The root element, or nothing when the document is not well-formed.
    [[nodiscard]] static std::optional<XmlElement> parse(std::string_view document);

    /// The attribute's value; empty when it is missing.
    [[nodiscard]] std::string attribute(std::string_view key) const;

    /// The attribute's value as a number; `fallback` when it is missing or no number.
    [[nodiscard]] double number(std::string_view key, double fallback = 0) const;

    /// The first child with that name, or null.
    [[nodiscard]] const XmlElement* child(std::string_view childName) const;
};

} // namespace fretzel
