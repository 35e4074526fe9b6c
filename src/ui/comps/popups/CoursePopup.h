#pragma once

#include "model/UserCourse.h"
#include "platform/display/Texture.h"
#include "ui/comps/popups/AbstractPopup.h"

namespace fretzel {

class CoursePreview;
class MarketScreen;

/// One course at large: its picture with a preview to listen to, its details, and the button that starts it.
class CoursePopup final : public AbstractPopup {
public:
    static constexpr double STAGE_THIS_RATIO = 0.85;
    static constexpr double HEIGHT_WIDTH_RATIO = 4.0 / 9;
    // The heights of the upper block and of the description, as fractions of the details column's.
    static constexpr double DATA_UPPER_CONTAINER_RATIO = 0.4;
    static constexpr double DATA_MIDDILE_LOW_CONTAINER_RATIO = 0.3;

    /// The popup must not outlive the market: show it with the market's `showPopup`.
    CoursePopup(std::shared_ptr<UserCourse> userCourse, MarketScreen& marketScreen);

private:
    void drawme();
    void loadBigImage();
    void drawBigImage(const TexturePtr& texture);
    void addPreviewPlayer();
    void drawDetails();
    void addStartButton(Container& column, double rowHeight);
    void startCourse();

    std::shared_ptr<UserCourse> _userCourse;
    MarketScreen& _marketScreen;
    Weak<DisplayObject> _busyIndicator;
    Weak<CoursePreview> _preview;
};

} // namespace fretzel
