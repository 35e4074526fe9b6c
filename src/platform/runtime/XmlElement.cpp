/*
 * Turns a document into a tree of elements by recursive descent over Qt's stream reader. Errors
 * are kept in the reader, where they end the loops on every level, and `parse` looks at them once
 * at the end. The other methods look things up in the finished tree.
 */
#include "platform/runtime/XmlElement.h"

#include "platform/runtime/QtConversions.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace fretzel {
namespace {

/// Bounds the recursion, so that no document can exhaust the stack.
constexpr int MAX_DEPTH = 100;

XmlElement readElement(QXmlStreamReader& reader, int depth) {
    XmlElement element{.name = reader.name().toString().toStdString()};
    // Names come without their namespace prefix; when two attributes then share a name, the first
    // one stays.
    for (const auto& attribute : reader.attributes())
        element.attributes.emplace(attribute.name().toString().toStdString(),
                                   attribute.value().toString().toStdString());
    // The root has depth 1, so an element at depth 101 makes the whole document fail.
    if (depth > MAX_DEPTH)
        reader.raiseError();
    // Stops at the end tag of this element, since each recursive call has read its child up to the
    // child's own end tag.
    while (!reader.hasError() && reader.readNextStartElement())
        element.children.push_back(readElement(reader, depth + 1));
    return element;
}

} // namespace

std::optional<XmlElement> XmlElement::parse(std::string_view document) {
    QXmlStreamReader reader(toQByteArray(document));
    if (!reader.readNextStartElement())
        return std::nullopt;
    auto root = readElement(reader, 1);
    // Reads what follows the root, since an error there makes the document ill-formed too.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return std::nullopt;
    return root;
}

std::string XmlElement::attribute(std::string_view key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::string() : found->second;
}

double XmlElement::number(std::string_view key, double fallback) const {
    bool isNumber = false;
    const double value = toQByteArray(attribute(key)).toDouble(&isNumber);
    return isNumber ? value : fallback;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

} // namespace fretzel
