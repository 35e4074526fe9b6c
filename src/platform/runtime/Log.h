#pragma once

#include "platform/runtime/Signal.h"

#include <sstream>
#include <string>

namespace fretzel {

/// Raised with every diagnostic line.
Signal<const std::string&>& traced();

void traceLine(const std::string& line);

/// Writes one diagnostic line: the pieces, with nothing between them. It goes to the standard error stream
/// only when the environment variable FRETZEL_TRACE is set. Never trace a password, token or cookie.
template <typename... Pieces>
void trace(const Pieces&... pieces) {
    std::ostringstream line;
    ((line << std::boolalpha << pieces), ...);
    traceLine(line.str());
}

} // namespace fretzel
