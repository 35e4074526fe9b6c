/*
 * Replaces the operating system and the picture picker with objects that a test can read and
 * steer. Requests to the system are only noted in public fields, so an exit leaves the test
 * running. A picture request is held together with its handler until the test answers it.
 */
#pragma once

#include "platform/runtime/IPicturePicker.h"
#include "platform/runtime/ISystem.h"

#include <vector>

namespace fretzel::test {

/// Records what is asked of the operating system.
class TestSystem final : public ISystem {
public:
    [[nodiscard]] ScreenInfo screen() const override { return screenInfo; }
    [[nodiscard]] std::string version() const override { return "Test system 1.0"; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void setKeepAwake(bool keepAwake) override { isKeptAwake = keepAwake; }
    void exit() override { hasExited = true; }
    void loadPolicyFile(const std::string& url) override { policyFiles.push_back(url); }

    ScreenInfo screenInfo;
    std::vector<std::string> openedUrls;
    std::vector<std::string> policyFiles;
    bool isKeptAwake = false;
    bool hasExited = false;
};

/// A camera and a gallery that stay open until the test chooses, cancels or fails.
class TestPicturePicker final : public IPicturePicker {
public:
    enum class Source { None, Camera, Gallery };

    [[nodiscard]] bool hasCamera() const override { return cameraSupported; }
    [[nodiscard]] bool hasGallery() const override { return gallerySupported; }
    void takePicture(OwnerRef owner, Handler handler) override { show(Source::Camera, owner.guard(handler)); }
    void browse(OwnerRef owner, Handler handler) override { show(Source::Gallery, owner.guard(handler)); }

    void choose(Bytes picture) { finish({PickedPicture::Outcome::Chosen, std::move(picture)}); }
    void cancel() { finish({PickedPicture::Outcome::Cancelled}); }
    void fail() { finish({PickedPicture::Outcome::Failed}); }

    bool cameraSupported = true;
    bool gallerySupported = true;
    Source shown = Source::None;

private:
    // There is one slot for both sources: a second request made before the first is answered
    // replaces its handler, which then hears nothing.
    void show(Source source, Handler handler) {
        shown = source;
        _handler = std::move(handler);
    }
    // The slot is emptied before the handler runs, so a handler that asks for another picture at
    // once keeps its new request instead of having it wiped afterwards.
    void finish(PickedPicture result) {
        shown = Source::None;
        std::exchange(_handler, nullptr)(std::move(result));
    }

    Handler _handler;
};

} // namespace fretzel::test
