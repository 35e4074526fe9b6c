#include "utils/StringUtil.h"

#include "platform/runtime/Url.h"

namespace fretzel::StringUtil {

std::string encodePathSegment(std::string_view text) {
    // "." and ".." name folders, and still do when encoded once, so their dots are encoded twice.
    if (text == "." || text == "..")
        return text == "." ? "%252E" : "%252E%252E";
    return Url::encode(text);
}

} // namespace fretzel::StringUtil
