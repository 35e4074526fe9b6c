/*
 * Gets a picture from the device's camera or gallery, hands it to the caller and uploads a reduced
 * copy. Both entry points store the callbacks and meet in onPicked, which puts up a busy overlay
 * and lets a short timer lead into load. There the bytes are decoded, the upload is started and
 * the full-size picture goes to the callback. Failed picks, undecodable bytes and failed requests
 * go to the stored error callback, so the callbacks are stored before the picker opens.
 */
#include "ui/AndroidCamera.h"

#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TemporaryFolder.h"
#include "ui/UIUtils.h"
#include "ui/comps/BusyControl.h"

namespace fretzel {
namespace {

constexpr char UPLOAD_PATH[] = "/api/v2/upload_image";
constexpr char FILE_NAME[] = "profileimage.png";

/// Long enough for the overlay to be drawn before decoding holds up the thread.
constexpr Milliseconds OVERLAY_HEAD_START{50};

} // namespace

bool AndroidCamera::isTakeAPictueSupported() const {
    return Runtime::picturePicker().hasCamera();
}

void AndroidCamera::takePicture(OwnerRef owner, Callback callback, ErrorCallback errorCallback) {
    keepCallbacks(owner, std::move(callback), std::move(errorCallback));
    if (isTakeAPictueSupported())
        Runtime::picturePicker().takePicture(this, std::bind_front(&AndroidCamera::onPicked, this));
    else
        AppContext::presenter().showErrorPopup(NOT_SUPPORTED);
}

bool AndroidCamera::isBrowseSupport() const {
    return Runtime::picturePicker().hasGallery();
}

void AndroidCamera::browseForImage(OwnerRef owner, Callback callback, ErrorCallback errorCallback) {
    // Stored before the check, since reportError reads _errorCallback.
    keepCallbacks(owner, std::move(callback), std::move(errorCallback));
    if (isBrowseSupport())
        Runtime::picturePicker().browse(this, std::bind_front(&AndroidCamera::onPicked, this));
    else
        reportError(NOT_SUPPORTED);
}

void AndroidCamera::keepCallbacks(const OwnerRef& owner, Callback callback, ErrorCallback errorCallback) {
    _callback = owner.guard(std::move(callback));
    _errorCallback = owner.guard(std::move(errorCallback));
}

void AndroidCamera::onPicked(PickedPicture picked) {
    if (picked.outcome == PickedPicture::Outcome::Cancelled) {
        trace("Picture selection cancelled");
    } else if (picked.outcome == PickedPicture::Outcome::Failed) {
        reportError(MEDIA_ERROR);
    } else {
        const Weak<BusyControl> overlay = Stage::current().add<BusyControl>(&Stage::current());
        // The bytes move into the timer's closure because picked is gone once this method returns.
        // The overlay is disposed before load, so it also goes away when decoding fails.
        Runtime::clock().after(this, OVERLAY_HEAD_START, [this, overlay, file = std::move(picked.bytes)] {
            overlay.dispose();
            load(file);
        });
    }
}

void AndroidCamera::load(const Bytes& file) {
    const auto picture = Bitmap::decode(file);
    if (!picture) {
        reportError(IO_ERROR);
        return;
    }
    upload(*picture);
    // Called through a copy, since it may start a new request.
    const Callback callback = _callback;
    callback(*picture);
}

void AndroidCamera::upload(const Bitmap& picture) {
    Bytes png = UIUtils::toProfileSize(picture).encodePng();
    auto folder = std::make_shared<TemporaryFolder>();
    // The bytes are written before they are moved into the request below. A failure here leaves a
    // trace and calls no error callback, and load still hands over the picture.
    if (folder->path().empty() || !Files::write(folder->path() / FILE_NAME, png)) {
        trace("The picture upload cannot be started: no temporary file");
        return;
    }
    // A server name of S gives S/api/v2/upload_image?filename=profileimage.png.
    const std::string url =
        AppContext::getServerName() + UPLOAD_PATH + '?' + Url::encodeForm({{"filename", FILE_NAME}});
    // The closure holds the folder until the answer arrives, then lets it go whether the upload
    // succeeded or not. It is mutable because reset changes the captured pointer.
    Runtime::http().send(HttpRequest::multipart(url, {FILE_NAME, FILE_NAME, std::move(png)}), this,
                         [this, folder = std::move(folder)](const HttpResponse& response) mutable {
                             folder.reset();
                             if (response.isSuccess())
                                 trace("Picture upload complete");
                             else
                                 reportError(IO_ERROR);
                         });
}

void AndroidCamera::reportError(const std::string& message) const {
    // Copied as in load, since the callback may start a request that overwrites _errorCallback
    // while it runs.
    const ErrorCallback callback = _errorCallback;
    callback(message);
}

} // namespace fretzel
