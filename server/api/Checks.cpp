/*
 * Decides whether an address, a password, a stage name or a picture may be stored. Text is trimmed
 * where blanks carry no meaning, then tested, and the result is returned for the caller to use in
 * place of what was typed. A failed test throws the refusal that fits the field.
 */
#include "api/Checks.h"

#include "Text.h"
#include "api/Refusal.h"

#include <png.h>

#include <algorithm>
#include <memory>

namespace fretzel::server::checked {
namespace {

constexpr std::size_t LONGEST_EMAIL = 254;
constexpr std::ptrdiff_t LONGEST_STAGE_NAME = 40;
constexpr png_uint_32 LONGEST_PICTURE_SIDE = 2048;

// `dump` throws a `type_error` on malformed UTF-8. Its result is never empty, as even empty text
// gives two quotation marks.
bool isUtf8(const std::string& text) {
    try {
        return !nlohmann::json(text).dump().empty();
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

bool isOneLine(const std::string& text) {
    return isUtf8(text) && std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

// Continuation bytes have the form 10xxxxxx and are left out, so "é", two bytes long, counts as
// one. This holds for valid UTF-8 only, which `stageName` tests first.
std::ptrdiff_t characterCount(const std::string& text) {
    return std::ranges::count_if(text, [](unsigned char c) { return (c & 0xC0) != 0x80; });
}

bool decodesAsPng(const std::string& bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, void (*)(png_imagep)> releaser(&image, png_image_free);
    // Only the header has been read by now. Testing the sides before the buffer is made keeps it
    // to 2048 × 2048 × 4 bytes, or 16 MiB.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ||
        std::max(image.width, image.height) > LONGEST_PICTURE_SIDE)
        return false;
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    // The pixels are thrown away; decoding them shows whether the data behind the header is
    // intact.
    return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
}

} // namespace

std::string email(const std::string& text) {
    std::string address = trimmed(text);
    const auto at = address.find('@');
    // The address goes into mail headers, where these signs would name further recipients.
    const bool single = isOneLine(address) && address.find_first_of(" ,;<>") == std::string::npos;
    // The length is in bytes. "@b" and "a@" are refused, while "a@b" passes.
    if (!single || address.size() > LONGEST_EMAIL || at == std::string::npos || at == 0 ||
        address.ends_with('@'))
        throw Refusal(error::BAD_EMAIL);
    return address;
}

// Not trimmed: blanks are part of a password, and one of blanks alone is accepted.
std::string password(const std::string& text) {
    if (text.empty())
        throw Refusal(error::PASSWORD_REQUIRED);
    return text;
}

std::string stageName(const std::string& text) {
    std::string name = trimmed(text);
    if (!isOneLine(name) || characterCount(name) > LONGEST_STAGE_NAME)
        throw Refusal(error::BAD_STAGE_NAME);
    return name;
}

std::string png(const std::string& bytes) {
    if (!decodesAsPng(bytes))
        throw Refusal(error::BAD_PICTURE);
    return bytes;
}

} // namespace fretzel::server::checked
