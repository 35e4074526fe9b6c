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

int main(int argc, char** argv) {
    // Tests need no display or graphics card.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new StaticHoldersReset);
    return RUN_ALL_TESTS();
}
