#pragma once

#include "ui/comps/popups/AbstractOkPopup.h"

namespace fretzel {

/// Offers the camera and the gallery, as far as the device has them, and makes the picture that comes back
/// the user's. The camera service uploads it.
class SelectImagePopup final : public AbstractOkPopup {
public:
    /// `callback`, which may be empty, hears that the user has a new picture.
    explicit SelectImagePopup(const OwnerRef& owner = OwnerRef::forever(),
                              std::function<void()> callback = {}, double sizeFact = 0.6,
                              double widthHeightRatio = 0.2);

private:
    enum class Source { Camera, Gallery };

    void action() override;
    void sizeButtons() override;

    void requestPicture(Source source);
    void usePicture(const Bitmap& picture, Source source);

    /// What the OK button opens; none on a device with neither source.
    std::optional<Source> _okSource;
    std::function<void()> _callback;
};

} // namespace fretzel
