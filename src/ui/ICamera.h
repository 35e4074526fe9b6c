#pragma once

#include "platform/runtime/Bitmap.h"
#include "platform/runtime/Owner.h"

#include <functional>
#include <string>

namespace fretzel {

/// Obtains a new profile picture and uploads it: `AppContext::camera()`.
///
/// A cancelled request calls nothing, and a new request replaces the callbacks of the one before. Either
/// callback may be empty. The picture is handed over without waiting for the upload, so an error may follow
/// it.
class ICamera {
public:
    /// Takes the picture at its full size.
    using Callback = std::function<void(const Bitmap& picture)>;
    /// Takes one of the texts below.
    using ErrorCallback = std::function<void(const std::string& message)>;

    static constexpr char NOT_SUPPORTED[] = "Your device doesn't support this function";
    static constexpr char MEDIA_ERROR[] = "Media Error";
    static constexpr char IO_ERROR[] = "IO Error";

    virtual ~ICamera() = default;

    [[nodiscard]] virtual bool isTakeAPictueSupported() const = 0;
    /// Without a camera it shows an error popup and calls nothing.
    virtual void takePicture(OwnerRef owner, Callback callback = {}, ErrorCallback errorCallback = {}) = 0;

    [[nodiscard]] virtual bool isBrowseSupport() const = 0;
    virtual void browseForImage(OwnerRef owner, Callback callback = {}, ErrorCallback errorCallback = {}) = 0;
};

} // namespace fretzel
