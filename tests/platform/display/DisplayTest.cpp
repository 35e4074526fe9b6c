/*
 * Checks what the display tree draws, which object a touch reaches, and how long objects, textures
 * and callbacks live. Tests build a small scene on the simulated stage, act on it, and compare
 * single pixels of a screenshot or a log of callbacks. A screenshot taken before a change matters
 * as much as the one after it, since it makes sure that the later picture is an update of
 * something already drawn. Time passes through stage.advance, so animations and loads run in a
 * fixed order.
 */
#include "platform/display/ImageBatch.h"
#include "platform/display/Quad.h"
#include "platform/display/StageWindow.h"
#include "platform/display/TextureManager.h"
#include "support/StageTest.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Screenshot pixels carry their alpha in the top byte, whereas the colors handed to quads and
// bitmaps are written without it.
constexpr std::uint32_t BLACK = 0xFF000000, RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;

TexturePtr solid(Color color, int side = 8) {
    return Texture::fromBitmap(Bitmap(side, side, color));
}

using Display = StageTest;

TEST_F(Display, AHandlerMayDisposeItsOwnObjectAndAnAnswerThenFindsNobody) {
    auto& panel = stage->add<Sprite>();
    auto& quad = panel.add<Quad>(100, 100, 0xFF0000);
    const Weak watched(quad);
    bool answered = false;
    runtime.http().serve("https://host/", "answer");
    quad.onTap(quad, [&] {
        runtime.http().send(HttpRequest::get("https://host/"), quad, [&](auto) { answered = true; });
        // The completion belongs to owner, which stays alive, so here it is the loss of the
        // tween's target that must stop it. The request above is tied to the quad itself.
        stage->animations().tween(quad, 1ms).x(5).onComplete(owner, [&] { answered = true; });
        // Disposing the parent takes the quad along while the quad's own handler is still running.
        panel.dispose();
        quad.setX(1); // Still there until the event is over.
        EXPECT_FALSE(quad.isOnStage());
    });
    stage.tap(quad);
    stage.advance(100);

    EXPECT_FALSE(watched);
    EXPECT_FALSE(answered);
    EXPECT_EQ(stage->screenshot().pixel(50, 50), BLACK);
}

TEST_F(Display, APictureThatGetsItsTextureLateIsDrawnInItsPlace) {
    auto& image = stage->add<Image>();
    image.setBounds({100, 100, 20, 20});
    // This first picture is drawn without a texture, so the image must notice the later one and
    // ask to be redrawn.
    EXPECT_EQ(stage->screenshot().pixel(110, 110), BLACK);
    image.setTexture(Texture::fromBitmap(Bitmap(20, 20, 0xFF0000)));
    EXPECT_EQ(stage->screenshot().pixel(110, 110), 0xFFFF0000);
}

TEST_F(Display, ATouchGoesToTheTopmostListenerUnlessBlockedAndTapsOnlyInside) {
    std::string heard;
    auto& lower = stage->add<Quad>(100, 100, 0);
    auto& upper = stage->add<Quad>(100, 100, 0);
    auto& cover = stage->add<Quad>(100, 100, 0);
    lower.onTap(owner, [&] { heard += 'l'; });
    upper.onTap(owner, [&] { heard += 'u'; });

    // The cover is on top but has no listener, so the touch falls through to upper, and to lower
    // once that is in front.
    stage.tap(cover);
    lower.bringToFront();
    stage.tap(cover);
    stage.press({50, 50});
    // The release lies outside the 100 wide quad, so there is no tap. The larger minimum touch
    // size then makes the same point at 150 count.
    stage.release({150, 50});
    lower.setMinTouchSize(300, 300);
    stage.tap(Point{150, 50});
    // From here the cover stops touches although it does not listen itself.
    cover.blockTouches();
    cover.bringToFront();
    stage.tap(cover);
    EXPECT_EQ(heard, "ull");
}

TEST_F(Display, AReleasedTextureIsDrawnUntilItsLastImageGoes) {
    TextureManager textures;
    textures.addTexture("red", solid(0xFF0000));
    // Holds the page weakly so that the test does not keep it alive.
    const std::weak_ptr<TexturePage> page = textures.getTexture("red")->page();
    auto& image = stage->add<Image>(textures.getTexture("red"));
    EXPECT_EQ(stage->screenshot().pixel(4, 4), RED);

    textures.removeTexture("red");
    // Moving the image forces a redraw after the manager has let go of the texture, so the image's
    // own share must suffice.
    image.setX(10);
    EXPECT_EQ(stage->screenshot().pixel(14, 4), RED);

    image.dispose();
    stage.advance(0);
    EXPECT_TRUE(page.expired());
    EXPECT_EQ(stage->screenshot().pixel(14, 4), BLACK);
}

TEST_F(Display, SlicesKeepTheirCornersAndBatchesFollowTheirTiles) {
    Bitmap framed(12, 12, 0xFF0000);
    framed.fillRect({4, 4, 4, 4}, 0x00FF00);
    // The source has a red border 4 wide around a green center. Stretched to 200 by 100, the
    // border must stay 4 wide: x = 2 is red, x = 60 is already green, and the far corner is red.
    stage->add<Image>(Skin::sliced(Texture::fromBitmap(framed), {4, 4, 4, 4})).setSize(200, 100);
    auto& batch = stage->add<ImageBatch>();
    // Turned by 90 degrees about its top left corner, the 40 by 10 tile covers -10 to 0 across and
    // 0 to 40 down. Added at 300, it fills 290 to 300, so (295, 30) is blue. Its unturned place at
    // (320, 5) stays black, and the tile without a texture draws nothing there either.
    const Tiles tiles{{solid(0x0000FF), {0, 0, 40, 10}, 90, {0, 0}}, {nullptr, {0, 0, 50, 50}}};
    batch.add(tiles, {300, 0});

    Bitmap seen = stage->screenshot();
    EXPECT_THAT((std::array{seen.pixel(2, 50), seen.pixel(60, 50), seen.pixel(198, 98), seen.pixel(295, 30),
                            seen.pixel(320, 5)}),
                ElementsAre(RED, GREEN, RED, BLUE, BLACK));
    batch.clear();
    EXPECT_EQ(stage->screenshot().pixel(295, 30), BLACK);
}

TEST_F(Display, ATileMovedWhereAnOpaquePictureHidesItLeavesNothingBehind) {
    auto& batch = stage->add<ImageBatch>();
    stage->add<Quad>(100, 100, 0x808080).setX(200);
    // The tiles turn about their own centers, so the sampled center pixels hold for both angles.
    for (const double rotation : {0.0, 45.0}) {
        SCOPED_TRACE(rotation);
        const auto tileAt = [&](double x) {
            return Tile{solid(0x0000FF), {x, 40, 20, 20}, rotation, {x + 10, 50}};
        };
        batch.clear();
        batch.add(Tiles{tileAt(20), tileAt(100)});
        ASSERT_EQ(stage->screenshot().pixel(30, 50), BLUE);
        batch.clear();
        // The first tile moves from 20 to 240, under the gray quad that covers 200 to 300. Its new
        // place shows no change, yet the old one at 30 must still be repainted.
        batch.add(Tiles{tileAt(240), tileAt(100)});
        const Bitmap seen = stage->screenshot();
        EXPECT_THAT((std::array{seen.pixel(30, 50), seen.pixel(110, 50), seen.pixel(250, 50)}),
                    ElementsAre(BLACK, BLUE, 0xFF808080));
    }
}

TEST_F(Display, AResizedWindowScalesTheStageAndItsTouches) {
    auto& quad = stage->add<Quad>(2000, 100, 0xFF0000);
    Point touched;
    quad.onTouch(owner, [&](const Touch& touch) { touched = touch.position; });
    stage->window().resize(840, 400);
    // The new size may take a while to arrive, so this waits until the left margin shows black.
    ASSERT_TRUE(runtime.spinUntil([&] { return stage->screenshot().pixel(50, 10) == BLACK; }));

    // The stage is scaled by 0.5 and centered: 1280 becomes 640, with margins of 100 on both
    // sides. The quad therefore ends at 50 down, and at 740 across although it is wider than the
    // stage.
    const Bitmap seen = stage->screenshot();
    EXPECT_THAT((std::array{seen.pixel(102, 48), seen.pixel(102, 52), seen.pixel(745, 10)}),
                ElementsAre(RED, BLACK, BLACK));
    // The window point maps back to (150 - 100) / 0.5 = 100 and 20 / 0.5 = 40.
    stage.tap(Point{150, 20});
    EXPECT_EQ(touched, (Point{100, 40}));
    EXPECT_EQ(stageWidth(), 1280);
}

TEST_F(Display, AClockRunsByTimeAndMayBeDestroyedByItsOwnCallback) {
    auto clock = std::make_unique<AnimationClock>();
    auto& quad = stage->add<Quad>(10, 10, 0);
    auto& clip = stage->add<FrameClip>(Textures{solid(1), solid(2), solid(3)}, 10);
    std::string heard;
    clip.setLoop(false);
    clip.completed.connect(owner, [&] { heard += "clip "; });
    clock->add(clip);
    // Adding the clip twice must not make it run twice as fast: after 150 ms at 10 frames per
    // second it is on frame 1.
    clock->add(clip);
    // Destroys the clock from inside its own step. The call below is due at the same moment and
    // must not be made any more, while the tween has already reached its end value.
    clock->tween(quad, 1s).x(100).onComplete(owner, [&] { clock.reset(); });
    clock->delayCall(owner, 500ms, [&] { heard += "call"; });
    clock->delayCall(owner, 1s, [&] { heard += " too late"; });

    stage.advance(150);
    EXPECT_NEAR(quad.x(), 15, 2);
    EXPECT_EQ(clip.currentFrame(), 1);
    stage.advance(2000);
    EXPECT_EQ(quad.x(), 100);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(heard, "clip call");
}

TEST_F(Display, LoadsRunOneAfterAnotherAndSkipWhatCannotBeHad) {
    TextureManager textures;
    std::vector<std::string> heard;
    const auto note = [&](std::string load) {
        return
            [&heard, load](double progress) { heard.push_back(load + std::to_string(int(progress * 100))); };
    };
    textures.fileFailed.connect(owner, [&](const std::string& path) { heard.push_back(path); });
    runtime.http().serve("https://host/good", asText(Bitmap(3, 2, 0).encodePng()));
    runtime.http().serve("https://host/bad", "no picture");

    // The unreadable picture counts toward the progress but yields no texture, and it is not
    // reported through fileFailed.
    textures.enqueueAddress("art_b", "https://host/good");
    textures.enqueueAddress("art_a", "https://host/bad");
    textures.loadQueue(owner, note("first "));
    // The first load has taken the queue over, so this one finds nothing to do. It still waits its
    // turn and reports 100 once.
    textures.loadQueue(owner, note("empty "));
    // Queued after both earlier calls, so it belongs to the last load.
    textures.enqueueFile("missing.xml");
    textures.loadQueue(owner, note("last "));
    stage.advance(100);

    EXPECT_THAT(heard, ElementsAre("first 50", "first 100", "empty 100", "missing.xml", "last 100"));
    EXPECT_THAT(textures.getTextureNames("art_"), ElementsAre("art_b"));
}

} // namespace
} // namespace fretzel::test
