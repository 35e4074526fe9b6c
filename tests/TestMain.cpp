#include "support/StaticHolders.h"

#include <QApplication>

#include <gmock/gmock.h>

namespace {

/// Gives each test the start state of a new run, so that a whole program, a filter and a shuffled order
/// give the results of one test to a process.
class StaticHoldersReset final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override { fretzel::test::resetStaticHolders(); }
};

} // namespace

#if defined(__SANITIZE_ADDRESS__)
/// The address sanitizer's tracking of dynamic thread-local storage misreads the C library's on Debian 12,
/// and the leak check at exit then crashes ("Tracer caught signal 11") after tests that all passed, depending
/// only on how memory happens to lie. Without that tracking the leak check still reports a leak.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv) {
    // Tests need no display or graphics card.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new StaticHoldersReset);
    return RUN_ALL_TESTS();
}
