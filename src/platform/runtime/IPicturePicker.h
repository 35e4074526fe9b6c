#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Owner.h"

#include <functional>

namespace fretzel {

struct PickedPicture {
    enum class Outcome { Chosen, Cancelled, Failed };

    Outcome outcome = Outcome::Cancelled;
    /// The picture file as it came, not yet decoded; empty when a chosen file could not be read.
    Bytes bytes;
};

/// The camera screen and the gallery browser. Both return at once and call back once, from the event loop.
class IPicturePicker {
public:
    using Handler = std::function<void(PickedPicture)>;

    virtual ~IPicturePicker() = default;

    [[nodiscard]] virtual bool hasCamera() const = 0;
    [[nodiscard]] virtual bool hasGallery() const = 0;
    virtual void takePicture(OwnerRef owner, Handler handler) = 0;
    virtual void browse(OwnerRef owner, Handler handler) = 0;
};

} // namespace fretzel
