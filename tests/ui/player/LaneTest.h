#pragma once

#include "context/AppContext.h"
#include "platform/display/ImageBatch.h"
#include "support/TestPlayer.h"
#include "ui/player/BubbleArea.h"
#include "ui/theme/IAppAssets.h"

#include <gmock/gmock.h>

namespace fretzel::test {

/// The real player, and eyes for what its lane and its panels draw. On the tablet the lane is 832 wide, its
/// target line stands at 208, a bubble is 50 across, and a pixel is 4500 / 832 ms.
class LaneTest : public testing::Test, public TestPlayer {
protected:
    static constexpr double TARGET_X = 208;

    explicit LaneTest(AppSetup setup = {}) : TestPlayer(std::move(setup)) { backend.trackLength = 60'000; }

    void play(const std::string& notation) {
        lesson(0)["grp"] = notation;
        startLesson(0);
    }

    /// Stops within a frame after the lesson clock has reached `time`.
    void waitUntil(int time) {
        keepSilent(std::max(0, time - lessonClock()));
        runtime.clock().advanceFrames();
    }

    /// Where on the stage the picture of that name, or a part of it, is drawn.
    [[nodiscard]] std::vector<Rect> drawn(const std::string& name) {
        const TexturePtr picture = AppContext::appAssets()->getTexture(name);
        if (!picture)
            throw std::logic_error("There is no picture named " + name);
        const auto shows = [&](const TexturePtr& texture) {
            return texture && texture->page() == picture->page() &&
                   picture->region().contains(texture->region().center());
        };
        std::vector<Rect> places;
        for (const Image* image : stage.findAll<Image>())
            if (shows(image->texture()) && image->alpha() > 0)
                places.push_back(image->stageBounds());
        for (const ImageBatch* batch : stage.findAll<ImageBatch>())
            for (const auto& [texture, area, rotation, pivot] : batch->tiles())
                if (const Rect origin = batch->stageBounds(); shows(texture))
                    places.push_back({origin.x + area.x, origin.y + area.y, area.width, area.height});
        return places;
    }

    /// The rows, from the top, on whose strings the picture is drawn.
    [[nodiscard]] std::vector<int> rowsOf(const std::string& name) {
        const Rect lane = stage.find<BubbleArea>()->stageBounds();
        std::vector<int> rows;
        for (const Rect& place : drawn(name))
            rows.push_back(int((place.center().y - lane.y) / (lane.height / 6)));
        std::ranges::sort(rows);
        return rows;
    }

    /// The one place where the picture is drawn.
    [[nodiscard]] Rect only(const std::string& name) {
        const std::vector<Rect> places = drawn(name);
        EXPECT_THAT(places, testing::SizeIs(1)) << name;
        return places.empty() ? Rect{} : places.front();
    }
};

} // namespace fretzel::test
