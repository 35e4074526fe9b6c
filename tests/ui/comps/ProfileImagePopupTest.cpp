/*
 * Drives the profile image popup and the source choice it opens, with a picture picker double that
 * the test makes cancel, fail or deliver. A delivered picture has to travel from the picker to the
 * avatar button and the user model; the fixture counts the closings that the popup reports.
 */
#include "ui/comps/popups/ProfileImagePopup.h"

#include "dictionary/Dictionary.h"
#include "model/User.h"
#include "support/AppTest.h"
#include "ui/comps/popups/SelectImagePopup.h"

namespace fretzel::test {
namespace {

using testing::ElementsAre;
using enum TestPicturePicker::Source;

constexpr Color RED = 0xFF0000;

class ProfileImagePopupTest : public AppOnDeviceTest {
protected:
    void open() {
        FZPopupManager::show<ProfileImagePopup>(owner, [this] { ++closings; });
    }

    void chooseRedPicture() {
        // The picture goes in as PNG data, and settling lets the app finish with it before
        // anything is checked.
        picker.choose(Bitmap(400, 300, RED).encodePng());
        app.settle();
    }

    bool showsRedAvatar() {
        // The avatar is the first button on the stage; its centre pixel is compared without the
        // alpha bits.
        const Bitmap avatar = stage.findAll<Button>().front()->skin(Button::State::Up).texture->toBitmap();
        return (avatar.pixel(avatar.width() / 2, avatar.height() / 2) & 0xFFFFFF) == RED;
    }

    TestPicturePicker& picker = app.runtime.picturePicker();
    int closings = 0;
};
FRETZEL_ON_BOTH_DEVICES(ProfileImagePopupTest);

TEST_P(ProfileImagePopupTest, PictureFromTheGalleryBecomesTheAvatar) {
    open();
    stage.tapText("Change image...");
    stage.tapText("Via Gallery");
    picker.cancel();
    // Cancelling leaves the choice open, and so does a failure once its message is closed, so the
    // next source can be tapped directly.
    stage.tapText("Via Camera");
    picker.fail();
    EXPECT_TRUE(stage.shows("Error, Please try again"));
    app.closePopup();
    EXPECT_FALSE(showsRedAvatar());

    stage.tapText("Via Gallery");
    chooseRedPicture();
    EXPECT_THAT(stage.texts(), ElementsAre("Change image...", "OK"));
    EXPECT_TRUE(showsRedAvatar());
    // A 400 by 300 picture scaled to a height of 100 is 133.3 wide, cut to 133.
    EXPECT_EQ(AppContext::user()->profileImageBitmap()->width(), 133);
    EXPECT_EQ(app.runtime.analytics().propertiesOf("Profile Image Changed"), (Json{{"from", "Gallery"}}));
    EXPECT_EQ(closings, 0);

    stage.tapText("OK");
    EXPECT_EQ(closings, 1);
    open();
    app.closePopup();
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(stage.find<AbstractPopup>(), nullptr);
}

TEST_P(ProfileImagePopupTest, OffersTheSourcesThatTheDeviceHas) {
    const struct {
        bool camera;
        bool gallery;
        std::vector<std::string> buttons;
        TestPicturePicker::Source openedByLast;
    } cases[] = {{false, false, {"OK"}, None},
                 {true, true, {"Via Gallery", "Via Camera"}, Camera},
                 {false, true, {"Via Gallery"}, Gallery},
                 {true, false, {"Via Camera"}, Camera}};
    for (const auto& device : cases) {
        // Set before the popup is shown, as its buttons depend on them; with neither source it
        // offers OK alone.
        picker.cameraSupported = device.camera;
        picker.gallerySupported = device.gallery;
        FZPopupManager::show<SelectImagePopup>();
        stage.tapText(device.buttons.back());
        EXPECT_EQ(stage.texts(), device.buttons);
        EXPECT_EQ(picker.shown, device.openedByLast);
        app.closePopup();
    }
}

TEST_P(ProfileImagePopupTest, AnswersAfterThePopupsHaveGoneAreDropped) {
    for (const bool fails : {true, false}) {
        open();
        stage.tapText("Change image...");
        stage.tapText("Via Gallery");
        FZPopupManager::hide(*stage.find<ProfileImagePopup>());
        if (fails)
            picker.fail();
        else
            chooseRedPicture();
        // Hiding the profile popup takes the source choice with it, and the late answer brings up
        // no error message.
        EXPECT_THAT(stage.texts(), testing::IsEmpty());
    }
    EXPECT_EQ(AppContext::user()->profileImageBitmap(), nullptr);
    EXPECT_EQ(closings, 0);
}

TEST_P(ProfileImagePopupTest, NoTextIsCutOffInAnyLanguage) {
    for (const std::string locale : {"en_us", "ru_RU", "es_ES", "pt_PT"}) {
        Dictionary::setLocale(locale);
        open();
        screenshot("profile-image-" + locale);
        // The button carries the translated text plus three dots, so it has to be looked up in the
        // current language.
        stage.tapText(AppContext::getText(Dictionary::BTN_CHANGE_IMAGE_TXT) + "...");
        screenshot("select-image-" + locale);
        FZPopupManager::hide(*stage.find<ProfileImagePopup>());
    }
}

} // namespace
} // namespace fretzel::test
