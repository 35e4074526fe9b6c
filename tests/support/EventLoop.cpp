/*
 * Pumps Qt's event loop by hand until a condition holds or time runs out.
 */
#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QTimer>

namespace fretzel::test {

bool spinUntil(const std::function<bool()>& condition, Seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Wakes the loop for conditions that no event announces.
    QTimer poll;
    poll.start(std::chrono::milliseconds(5));
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Blocks until some event comes; the timer bounds that wait, so the deadline is still
        // checked.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() alone leaves objects given to deleteLater() alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace fretzel::test
