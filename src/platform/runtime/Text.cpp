/*
 * Counts and cuts UTF-8 by finding the bytes that start a character, and leaves case and white
 * space to Qt's Unicode rules.
 */
#include "platform/runtime/Text.h"

#include "platform/runtime/QtConversions.h"

#include <algorithm>

namespace fretzel::Text {
namespace {

// Continuation bytes have the form 10xxxxxx; whatever else comes starts a character.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

/// The number of bytes that the first `count` characters take.
std::size_t bytesOf(std::string_view text, std::size_t count) {
    // For "aé" and a count of 1, "a" brings the count to 0 and the first byte of "é" returns
    // offset 1.
    for (std::size_t offset = 0; offset < text.size(); ++offset)
        if (startsCharacter(text[offset]) && count-- == 0)
            return offset;
    // Too large a count, `npos` included, ends here, so `substring` never cuts past the end.
    return text.size();
}

} // namespace

std::size_t length(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

std::string substring(std::string_view text, std::size_t first, std::size_t count) {
    text.remove_prefix(bytesOf(text, first));
    return std::string(text.substr(0, bytesOf(text, count)));
}

std::string toUpper(std::string_view text) {
    return toQString(text).toUpper().toStdString();
}

std::string toLower(std::string_view text) {
    return toQString(text).toLower().toStdString();
}

std::string trim(std::string_view text) {
    return toQString(text).trimmed().toStdString();
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char byte : text) {
        if (byte == separator)
            pieces.emplace_back();
        else
            pieces.back() += byte;
    }
    return pieces;
}

} // namespace fretzel::Text
