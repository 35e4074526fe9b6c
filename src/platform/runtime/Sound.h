#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/IClock.h"

#include <memory>

namespace fretzel {

/// A loaded sound. It stays compressed in memory and is decoded as it plays.
struct Sound {
    Bytes mp3;
    Milliseconds length{};
};

using SoundPtr = std::shared_ptr<const Sound>;

} // namespace fretzel
