/*
 * Declares one camera object for both ways of picking, where onPicked, load and upload follow one
 * another and report through the two stored callbacks.
 */
#pragma once

#include "platform/runtime/IPicturePicker.h"
#include "ui/ICamera.h"

namespace fretzel {

/// The camera service over the device's camera screen and gallery browser.
class AndroidCamera final : public ICamera, private Owner {
public:
    [[nodiscard]] bool isTakeAPictueSupported() const override;
    void takePicture(OwnerRef owner, Callback callback = {}, ErrorCallback errorCallback = {}) override;
    [[nodiscard]] bool isBrowseSupport() const override;
    void browseForImage(OwnerRef owner, Callback callback = {}, ErrorCallback errorCallback = {}) override;

private:
    void keepCallbacks(const OwnerRef& owner, Callback callback, ErrorCallback errorCallback);
    void onPicked(PickedPicture picked);
    void load(const Bytes& file);
    void upload(const Bitmap& picture);
    void reportError(const std::string& message) const;

    // Both are already wrapped by the owner's guard when stored, so load and reportError call them
    // without knowing the owner.
    Callback _callback;
    ErrorCallback _errorCallback;
};

} // namespace fretzel
