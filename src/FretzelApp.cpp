/*
 * Measures the screen, draws the splash with its progress bar, and then adds `Main` at child index
 * 0, beneath the splash. The splash comes first, since the constructor of `Main` starts the atlas
 * load that moves the bar through `changeProgress`. The display tree owns the splash pictures and
 * the members only hold them weakly, so `changeProgress` has to look whether the bar is still
 * there.
 */
#include "FretzelApp.h"

#include "Main.h"
#include "context/AppContext.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "ui/theme/FretzelMobileTheme.h"

namespace fretzel {
namespace {

// The longest side of the screen, in inches.
constexpr double MEDIUM_FROM = 6;
constexpr double MEDIUM_UP_TO = 7.5;

constexpr double STAGE_HEIGHT_PER_LOGO = 3.25;
/// How far into the bottom right corner the maker's logo goes.
constexpr double MAKER_PLACE = 0.97;
constexpr double STAGE_WIDTH_PER_BAR = 5;
constexpr double BAR_HEIGHT_RATIO = 0.05;
constexpr double BAR_GAP_RATIO = 0.1;
constexpr double FIRST_PROGRESS = 0.1;

// Pixels divided by dpi give inches: 1920 pixels at 320 dpi are exactly 6 inches, which is medium.
// Exactly 7.5 is still medium. Medium and large screens share the default ratios.
void decideDeviceGroup() {
    const ScreenInfo screen = Runtime::system().screen();
    const double inches = std::max(screen.width, screen.height) / screen.dpi;
    if (inches < MEDIUM_FROM) {
        AppContext::setDeviceGroup(Constants::DEVICE_GROUP_SMALL);
        FretzelMobileTheme::useSmallDeviceRatios();
    } else {
        AppContext::setDeviceGroup(inches <= MEDIUM_UP_TO ? Constants::DEVICE_GROUP_MEDIUM
                                                          : Constants::DEVICE_GROUP_LARGE);
        FretzelMobileTheme::useDefaultRatios();
    }
}

} // namespace

FretzelApp::FretzelApp(const SplashPictures& pictures, ScreenTable screens) {
    decideDeviceGroup();
    showSplash(pictures);
    addChild(std::make_unique<Main>(*this, std::move(screens)), 0);
}

void FretzelApp::changeProgress(double p) {
    if (!_progress)
        return;
    AnimationClock& animations = Stage::current().animations();
    // A glide still running would go on setting the width against the new one.
    animations.removeTweens(*_progress);
    animations.tween(*_progress, BAR_GLIDE_TIME).ease(Ease::InOut).width(p * _progressWidth);
}

void FretzelApp::removeSplash() {
    _splash.dispose();
}

void FretzelApp::showSplash(const SplashPictures& pictures) {
    const auto [w, h] = Stage::current().size();
    auto& splash = add<Sprite>();
    _splash = splash;
    splash.add<Image>(Texture::fromBitmap(pictures.splash)).setSize(w, h);

    // On a stage 1300 high the logo becomes 400 high, so a bitmap of 800 gets the scale 0.5. The
    // maker's logo takes the same scale, which keeps the two in proportion.
    const double logoScale = std::floor(h / STAGE_HEIGHT_PER_LOGO) / pictures.fretzel.height();
    auto& logo = splash.add<Image>(Texture::fromBitmap(pictures.fretzel)).scaleBy(logoScale);
    logo.centerOn({w / 2, h / 2});

    auto& maker = splash.add<Image>(Texture::fromBitmap(pictures.vellomar)).scaleBy(logoScale);
    maker.setPosition((w - maker.width()) * MAKER_PLACE, (h - maker.height()) * MAKER_PLACE);

    _progressWidth = std::floor(w / STAGE_WIDTH_PER_BAR);
    _progress = splash.add<Image>(Texture::fromBitmap(pictures.progress));
    // Placed by its full width, so that the bar grows rightwards from a fixed left edge. On a
    // stage 1000 wide the full bar is 200, starts at 400 and is first 20 wide.
    _progress->setPosition((w - _progressWidth) / 2, logo.bounds().bottom() + h * BAR_GAP_RATIO);
    _progress->setSize(_progressWidth * FIRST_PROGRESS, h * BAR_HEIGHT_RATIO);
}

} // namespace fretzel
