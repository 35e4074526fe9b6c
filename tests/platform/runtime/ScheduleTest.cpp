/*
 * Checks timers, posts and frames, first on a clock advanced by hand, where the exact order and
 * times can be compared, and then on the real one, where the event loop has to be spun and just
 * bounds can be checked. Callbacks belong to an owner and end with it.
 */
#include "platform/runtime/desktop/DesktopClock.h"
#include "support/EventLoop.h"
#include "support/ManualClock.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using namespace std::chrono_literals;

TEST(Schedule, TimersRunAtTheirTimeInOrderOfAskingUntilTheirOwnerEnds) {
    ManualClock clock;
    Owner owner;
    Owner ticker;
    std::vector<std::string> log;
    // Makes a callback that logs its name with the time in whole milliseconds.
    const auto note = [&](const char* name) {
        return [&, name] { log.push_back(name + std::to_string(std::lround(clock.now().count()))); };
    };
    clock.after(owner, 20ms, note("first"));
    clock.after(owner, 20ms, note("second"));
    clock.every(ticker, 15ms, note("tick"));
    // Stops the ticker before its next turn at 45. The post is asked for before "stop" is logged,
    // yet runs after it, because a post waits until the running callback is done.
    clock.after(owner, 40ms, [&] {
        ticker.cancelAll();
        clock.post(owner, note("posted"));
        note("stop")();
    });
    // A delay that is no number counts as none, so this runs at 0 although it was asked for last.
    clock.after(owner, Milliseconds(NAN), note("atOnce"));

    clock.advance(1s);

    EXPECT_THAT(log, testing::ElementsAre("atOnce0", "tick15", "first20", "second20", "tick30", "stop40",
                                          "posted40"));
}

TEST(Schedule, FramesComeSixtyASecondAndIdleTimeIsNoFrameTime) {
    ManualClock clock;
    for (int round = 0; round < 2; ++round) {
        // Time passes with nobody listening. The first frame afterwards must still report a
        // sixtieth of a second and not five seconds.
        clock.advance(5s);
        Owner listener;
        int frames = 0;
        clock.everyFrame(listener, [&](Seconds elapsed) {
            ++frames;
            EXPECT_NEAR(elapsed.count(), 1.0 / 60, 1e-9);
        });
        // A second listener must not add frames to the first one's count.
        clock.everyFrame(listener, [](Seconds) {});
        clock.advance(1s);
        EXPECT_EQ(frames, 60);
    }
}

TEST(DesktopClock, IsNeverEarlyAndSleepsOnceNobodyListens) {
    DesktopClock clock;
    Owner owner;
    int frames = 0;
    std::optional<Milliseconds> firedAt;
    clock.everyFrame(owner, [&](Seconds) { ++frames; });
    clock.after(owner, 40ms, [&] { firedAt = clock.now(); });
    ASSERT_TRUE(spinUntil([&] { return firedAt && frames >= 3; }));
    EXPECT_GE(*firedAt, 40ms);
    EXPECT_FALSE(clock.isAsleep());

    // Without listeners the clock has to stop its frames, or an idle program would keep waking up.
    owner.cancelAll();
    EXPECT_TRUE(spinUntil([&] { return clock.isAsleep(); }));
}

TEST(DesktopClock, AnEndlessChainOfPostsDoesNotStarveOtherEvents) {
    DesktopClock clock;
    int posts = 0;
    std::function<void()> again = [&] {
        // Each post asks for the next. The loop can check its condition early on only if the clock
        // hands control back between posts, so a count near a million would mean that everything
        // else had waited.
        if (++posts < 1'000'000)
            clock.post(OwnerRef::forever(), again);
    };
    again();
    ASSERT_TRUE(spinUntil([&] { return posts > 3; }));
    EXPECT_LT(posts, 1'000'000);
}

} // namespace
} // namespace fretzel::test
