/*
 * Gets a picture from the camera service and makes it the user's profile image. The constructor
 * decides once which source the OK button stands for and whether a second button is needed; both
 * lead to requestPicture, whose answer arrives in usePicture. An error shows ErrorPopup and does
 * not hide this popup, so the user can choose again.
 */
#include "ui/comps/popups/SelectImagePopup.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "model/User.h"
#include "ui/ICamera.h"
#include "ui/UIUtils.h"
#include "ui/comps/popups/ErrorPopup.h"
#include "utils/FZAnalytics.h"

namespace fretzel {
namespace {

constexpr char PICTURE_ERROR[] = "Error, Please try again";
/// Of the row's height.
constexpr double BUTTON_HEIGHT_RATIO = 0.4;

} // namespace

SelectImagePopup::SelectImagePopup(const OwnerRef& owner, std::function<void()> callback, double sizeFact,
                                   double widthHeightRatio)
    : AbstractOkPopup(sizeFact, widthHeightRatio), _callback(owner.guard(std::move(callback))) {
    setMiddleFraction(0);

    const auto camera = AppContext::camera();
    const std::string galleryText = AppContext::getText(Dictionary::BTN_VIA_GALLERY_TXT);
    // With both sources, OK opens the camera and an extra button the gallery; with one, OK opens
    // that one; with none, _okSource stays empty and action does nothing.
    if (camera->isTakeAPictueSupported()) {
        _okSource = Source::Camera;
        setButtonText(AppContext::getText(Dictionary::BTN_VIA_CAMERA_TXT));
        if (camera->isBrowseSupport())
            addButton(galleryText, [this] { requestPicture(Source::Gallery); });
    } else if (camera->isBrowseSupport()) {
        _okSource = Source::Gallery;
        setButtonText(galleryText);
    }
    // A virtual call made by the base constructor would not reach this class's override, so the
    // sizing is asked for here, once the buttons exist.
    sizeButtons();
}

void SelectImagePopup::action() {
    if (_okSource)
        requestPicture(*_okSource);
}

void SelectImagePopup::sizeButtons() {
    AbstractOkPopup::sizeButtons();
    for (std::size_t index = 0; index < _buttonContainer.numChildren(); ++index)
        _buttonContainer.childAt(index).setHeight(_buttonContainer.height() * BUTTON_HEIGHT_RATIO);
}

void SelectImagePopup::requestPicture(Source source) {
    const auto onPicture = [this, source](const Bitmap& picture) { usePicture(picture, source); };
    const auto onError = [](const std::string&) { FZPopupManager::show<ErrorPopup>(PICTURE_ERROR); };
    if (source == Source::Gallery)
        AppContext::camera()->browseForImage(this, onPicture, onError);
    else
        AppContext::camera()->takePicture(this, onPicture, onError);
}

void SelectImagePopup::usePicture(const Bitmap& picture, Source source) {
    // Stored before the callback runs, since ProfileImagePopup's callback reads the picture back
    // from the user.
    if (const auto user = AppContext::user())
        user->setProfileImageBitmap(std::make_shared<const Bitmap>(UIUtils::toProfileSize(picture)));
    FZPopupManager::hide(*this);
    AppContext::analytics().track("Profile Image Changed",
                                  {{"from", source == Source::Gallery ? "Gallery" : "Camera"}});
    _callback();
}

} // namespace fretzel
