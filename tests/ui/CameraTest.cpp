/*
 * Drives the app's camera through a fake picture picker and a fake HTTP service. The two callbacks
 * write into one list of strings: a picture as its size, such as "20x10", and an error as its
 * message, so a whole outcome compares as one list. Uploads are watched through the requests sent
 * and through the temporary folder that TMPDIR names. The last two tests leave the camera aside
 * and check the bitmap helpers by single pixels.
 */
#include "platform/runtime/TemporaryFolder.h"
#include "support/AppTest.h"
#include "support/ScopedEnvironment.h"
#include "ui/ICamera.h"
#include "ui/UIUtils.h"
#include "ui/comps/BusyControl.h"

#include <filesystem>

namespace fretzel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string sizeOf(const Bitmap& bitmap) {
    return std::to_string(bitmap.width()) + 'x' + std::to_string(bitmap.height());
}

class CameraTest : public AppTest {
protected:
    CameraTest() { environment.set("TMPDIR", temporaryFiles.path()); }

    void browse() { AppContext::camera()->browseForImage(owner, onPicture, onError); }
    void choose(int width, int height) {
        browse();
        picker.choose(Bitmap(width, height, 0xFF8A1F).encodePng());
        app.settle();
    }
    // Empties the list as it returns it, so each check covers just the callbacks since the one
    // before.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    ScopedEnvironment environment;
    TemporaryFolder temporaryFiles;
    TestPicturePicker& picker = app.runtime.picturePicker();
    TestHttp& http = app.runtime.http();
    std::vector<std::string> calls;
    const ICamera::Callback onPicture = [this](const Bitmap& picture) { calls.push_back(sizeOf(picture)); };
    const ICamera::ErrorCallback onError = [this](const std::string& message) { calls.push_back(message); };
};

TEST_F(CameraTest, UploadsAHundredPixelsHighAndHandsOverTheWholePicture) {
    // The height becomes 100 and the width follows: 1000 * 100 / 750 gives 133. For 1x900 the
    // width would come to 0.11, yet one pixel must remain, as a bitmap needs some width.
    const std::tuple<int, int, const char*> cases[] = {
        {1000, 750, "133x100"}, {600, 1200, "50x100"}, {161, 161, "100x100"}, {1, 900, "1x100"}};
    for (const auto& [width, height, uploaded] : cases) {
        choose(width, height);
        const SentRequest& request = http.last();
        EXPECT_EQ(request.url,
                  AppContext::getServerName() + "/api/v2/upload_image?filename=profileimage.png");
        EXPECT_EQ(request.upload.value().fieldName, "profileimage.png");
        EXPECT_EQ(sizeOf(Bitmap::decode(request.upload->content).value()), uploaded);
        // The callback gets the picture at its chosen size, not the reduced copy that was
        // uploaded.
        EXPECT_THAT(takeCalls(), ElementsAre(sizeOf(Bitmap(width, height))));
    }
}

TEST_F(CameraTest, TemporaryFolderGoesHoweverTheUploadEnds) {
    // While the upload is held, its file can be seen in the folder and the picture has already
    // been handed over.
    app.backend.hold(TestBackend::UPLOAD_IMAGE);
    for (const int status : {200, 500, 0}) {
        SCOPED_TRACE(status);
        choose(20, 10);
        EXPECT_THAT(takeCalls(), ElementsAre("20x10"));
        EXPECT_FALSE(std::filesystem::is_empty(temporaryFiles.path()));

        http.last().answer("{}", status);
        EXPECT_TRUE(std::filesystem::is_empty(temporaryFiles.path()));
        // Status 200 expects an empty list; 500 and 0 expect one "IO Error" each.
        EXPECT_EQ(takeCalls(), std::vector<std::string>(status == 200 ? 0 : 1, "IO Error"));
    }
}

TEST_F(CameraTest, PictureIsHandedOverEvenWhenTheUploadCannotStart) {
    // This is a device and not a directory, so no folder can be created below it and no upload is
    // sent.
    environment.set("TMPDIR", "/dev/null");
    choose(20, 10);
    EXPECT_THAT(calls, ElementsAre("20x10"));
    EXPECT_EQ(http.count(TestBackend::UPLOAD_IMAGE), 0);
}

TEST_F(CameraTest, EachFailureHasItsOwnOutcome) {
    browse();
    picker.cancel();
    EXPECT_THAT(takeCalls(), IsEmpty());

    AppContext::camera()->takePicture(owner, onPicture, onError);
    EXPECT_EQ(picker.shown, TestPicturePicker::Source::Camera);
    picker.fail();
    EXPECT_THAT(takeCalls(), ElementsAre("Media Error"));

    browse();
    picker.choose(toBytes("a letter"));
    EXPECT_NE(stage.find<BusyControl>(), nullptr);
    app.settle();
    EXPECT_THAT(takeCalls(), ElementsAre("IO Error"));
    EXPECT_EQ(stage.find<BusyControl>(), nullptr);

    // With no source left, browsing reports through the error callback, while taking a picture
    // shows the message on the stage and calls neither callback.
    picker.cameraSupported = picker.gallerySupported = false;
    browse();
    EXPECT_THAT(takeCalls(), ElementsAre(ICamera::NOT_SUPPORTED));
    EXPECT_FALSE(stage.shows(ICamera::NOT_SUPPORTED));
    AppContext::camera()->takePicture(owner, onPicture, onError);
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_TRUE(stage.shows(ICamera::NOT_SUPPORTED));
}

TEST_F(CameraTest, AvatarIsTheMiddleOfThePictureInACircle) {
    Bitmap picture(300, 100, 0xFF0000);
    // The middle third is blue between two red ones, so colour tells which part was kept.
    picture.fillRect({100, 0, 100, 100}, 0x0000FF);
    const TexturePtr avatar = UIUtils::getRoundedProfileTexture(picture, 30);
    EXPECT_EQ(avatar->size(), (Size{40, 40}));

    const Bitmap pixels = avatar->toBitmap();
    EXPECT_EQ(pixels.pixel(0, 0) >> 24, 0U);
    // A fifth of the way across is inside the circle. Had the whole picture been squeezed in, this
    // would be its column 60, which is red.
    EXPECT_EQ(pixels.pixel(pixels.width() / 5, pixels.height() / 2), 0xFF0000FFU);
}

TEST(UIUtils, ScalesAndCrops) {
    const Bitmap picture(100, 200, 0x0000FF);
    EXPECT_EQ(sizeOf(UIUtils::resizeBitmap(picture, 0.5, 2)), "50x400");
    // The area reaches ten pixels past the right and bottom edges: (5, 5) is picture pixel (95,
    // 195), while (15, 15) lies outside and comes out opaque white.
    const Bitmap corner = UIUtils::cropBmp(90, 190, 20, 20, picture);
    EXPECT_EQ(corner.pixel(5, 5), 0xFF0000FFU);
    EXPECT_EQ(corner.pixel(15, 15), 0xFFFFFFFFU);
}

} // namespace
} // namespace fretzel::test
