#pragma once

#include "model/UserCourse.h"
#include "platform/controls/Container.h"
#include "ui/comps/MarketPicture.h"

namespace fretzel {

class MarketScreen;

/// One tile of the catalogue: a course's icon, title, artist and level. A tap opens the course popup.
class CourseRenderer final : public Container {
public:
    /// `FLAVOR_PROGRESS` adds how far the user has come, and when.
    enum class Flavor { FLAVOR_PLAIN, FLAVOR_PROGRESS };
    using enum Flavor;

    struct FontSizes {
        double title = 0;
        double artist = 0;

        bool operator==(const FontSizes&) const = default;
    };

    /// The sizes at which texts of these lengths, in characters, suit a block `width` wide.
    [[nodiscard]] static FontSizes fontSizesFor(double width, std::size_t titleLength,
                                                std::size_t artistLength);

    CourseRenderer(std::shared_ptr<UserCourse> userCourse, MarketScreen& marketScreen);

    /// Builds the tile; to be called once.
    void draw(double newWidth, double newHeight, Flavor courseFlavor = FLAVOR_PLAIN);
    [[nodiscard]] const UserCourse& course() const { return *_userCourse; }

private:
    [[nodiscard]] MarketPicture picture(std::string_view kind, std::string url, double width) const;
    void createBackground();
    void getCourseIcon(double side);
    /// The texts are sized for `middleWidth`, and shrink where that is more than the tile's `room`.
    void createMiddleChunk(double middleWidth, double room, Flavor flavor);
    [[nodiscard]] std::unique_ptr<DisplayObject> getLevelCountCont(double meterWidth) const;
    void createLastChunkProgress();
    void handleTouch(const Touch& touch);
    void openCourse();

    std::shared_ptr<UserCourse> _userCourse;
    MarketScreen& _marketScreen;
    bool _followsTouch = false;
};

} // namespace fretzel
