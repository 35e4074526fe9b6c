/*
 * Checks how long signal handlers last and what a handler may do to the signal that is calling it.
 * Handlers run in the order they were connected, and each test gathers their marks in a string
 * that shows who was called and when.
 */
#include "platform/runtime/Signal.h"

#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

TEST(Signal, HandlersEndWithTheirOwnerItsParentOrACancel) {
    Signal<int> signal;
    std::string heard;
    auto parent = std::make_unique<Owner>();
    Owner member(parent.get());
    Owner other;
    signal.connect(*parent, [&](int) { heard += 'p'; });
    signal.connect(member, [&](int) { heard += 'm'; });
    signal.connect(other, [&](int) { heard += 'o'; });
    signal.dispatch(0);
    EXPECT_EQ(heard, "pmo");

    // Cancelling ends the handlers an owner has, but the owner can connect again. The parent's end
    // silences `member` too, although that object lives on, so the second dispatch adds just "n".
    other.cancelAll();
    signal.connect(other, [&](int) { heard += 'n'; });
    parent.reset();
    signal.dispatch(0);
    EXPECT_EQ(heard, "pmon");
}

TEST(Signal, AHandlerMaySubscribeEndOthersAndDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    std::string heard;
    Owner first;
    Owner second;
    // The first handler connects a newcomer, ends the second and destroys the signal in the middle
    // of its dispatch. The third was connected before and its owner lives, so it still runs; the
    // newcomer has to wait for a dispatch that will not come.
    signal->connect(first, [&] {
        signal->connect(first, [&] { heard += "newcomer "; });
        second.cancelAll();
        signal.reset();
    });
    signal->connect(second, [&] { heard += "cancelled "; });
    signal->connect(first, [&] { heard += "last"; });
    signal->dispatch();
    EXPECT_EQ(heard, "last");
}

} // namespace
} // namespace fretzel::test
