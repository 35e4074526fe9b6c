/*
 * Hands each line to the handlers of one shared signal; the environment is read only once, at the
 * first line.
 */
#include "platform/runtime/Log.h"

#include <cstdlib>
#include <iostream>

namespace fretzel {

Signal<const std::string&>& traced() {
    static Signal<const std::string&> signal;
    return signal;
}

void traceLine(const std::string& line) {
    static const bool isShown = std::getenv("FRETZEL_TRACE") != nullptr;
    if (isShown)
        std::cerr << line << '\n';
    traced().dispatch(line);
}

} // namespace fretzel
