#pragma once

#include "platform/runtime/Text.h"

namespace fretzel::StringUtil {

using Text::trim;

/// `text` percent-encoded, so that it stays one segment of an address's path whatever it holds.
std::string encodePathSegment(std::string_view text);

} // namespace fretzel::StringUtil
