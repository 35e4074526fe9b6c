#pragma once

#include "ScreenTable.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/IClock.h"

namespace fretzel {

/// The bottom of the application's display tree. It decides the device group, and shows the splash over
/// `Main` until that is ready.
class FretzelApp final : public Sprite {
public:
    struct SplashPictures {
        Bitmap splash;
        /// The product's logo, and the maker's.
        Bitmap fretzel;
        Bitmap vellomar;
        Bitmap progress;
    };

    /// How long the bar takes to reach a new width. The atlas loads in a few frames, too fast to be seen.
    static constexpr Seconds BAR_GLIDE_TIME{0.2};

    FretzelApp(const SplashPictures& pictures, ScreenTable screens);

    /// Moves the splash's bar to the fraction `p` of its full width. Does nothing once the splash has gone.
    void changeProgress(double p);
    void removeSplash();

private:
    void showSplash(const SplashPictures& pictures);

    Weak<Sprite> _splash;
    Weak<Image> _progress;
    double _progressWidth = 0;
};

} // namespace fretzel
