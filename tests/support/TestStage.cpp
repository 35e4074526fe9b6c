/*
 * Drives a real Qt window with events sent straight to it, while time follows the test's manual
 * clock. Taps and drags are built from `press`, `move` and `release`, which meet in `sendMouse`;
 * typing, pasting and going back meet in `sendKey`. Input ends in `advance(0)`, which runs Qt's
 * queued calls and the clock without moving time, so a test can look at the result at once. Qt's
 * animations read the same clock through `FlickDriver` and move on only inside `advance`.
 */
#include "support/TestStage.h"

#include "platform/display/StageWindow.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/QtGeometry.h"
#include "support/EventLoop.h"

#include <QAnimationDriver>
#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

/// Qt's one mouse keeps the timestamp and place of the last event that it saw, from window to window, and
/// reads an earlier timestamp as a gesture that went on for ages. So each stage's events come after all
/// those of the stages before it, and further apart than a double click.
std::uint64_t lastEventTime = 0;
constexpr std::uint64_t STAGE_GAP_MS = 10'000;

Size screenSize(TestRuntime& runtime) {
    const ScreenInfo screen = runtime.system().screen();
    return {double(screen.width), double(screen.height)};
}

} // namespace

/// Runs Qt's own animations by the test's clock.
class TestStage::FlickDriver final : public QAnimationDriver {
public:
    explicit FlickDriver(const ManualClock& clock) : _clock(clock) { install(); }

    [[nodiscard]] qint64 elapsed() const override { return qint64((_clock.now() - _start).count()); }

protected:
    void start() override {
        // Set before the base class announces the start, so that the time elapsed counts from 0
        // and not from the clock's own beginning.
        _start = _clock.now();
        QAnimationDriver::start();
    }

private:
    const ManualClock& _clock;
    Milliseconds _start{};
};

TestStage::TestStage(TestRuntime& runtime)
    : _clock(runtime.clock()),
      _eventEpoch(lastEventTime + STAGE_GAP_MS),
      _stage(screenSize(runtime), "Test"),
      _flicks(std::make_unique<FlickDriver>(_clock)) {
    _stage.show();
    QCoreApplication::processEvents(); // Gives the window the focus.
}

// Defined here, where `FlickDriver` is a complete type, as its owning pointer needs to delete it.
TestStage::~TestStage() = default;

void TestStage::advance(double milliseconds) {
    constexpr double FLICK_STEP = 16;
    // The body runs at least once, so `advance(0)` still delivers queued calls and validates the
    // stage.
    do {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // Qt starts its animations by these.
        // While an animation runs, time goes in frame-sized steps: 40 ms becomes 16, 16 and 8.
        // Otherwise it passes in one step. This is asked anew on every round, since an animation
        // may start or end in between.
        const double step = _flicks->isRunning() ? std::min(milliseconds, FLICK_STEP) : milliseconds;
        _clock.advance(step);
        if (_flicks->isRunning())
            _flicks->advance();
        milliseconds -= step;
    } while (milliseconds > 0);
    _stage.validate();
}

void TestStage::press(Point point) {
    sendMouse(QEvent::MouseButtonPress, point, true);
}

void TestStage::move(Point point) {
    sendMouse(QEvent::MouseMove, point, true);
}

void TestStage::release(Point point) {
    sendMouse(QEvent::MouseButtonRelease, point, false);
}

void TestStage::tap(Point point) {
    press(point);
    release(point);
}

void TestStage::tapText(std::string_view text) {
    // A missing text is recorded as a failure together with the texts shown, and the test goes on.
    if (const Label* label = findText(text))
        tap(*label);
    else
        ADD_FAILURE() << "No label reads \"" << text << "\". Shown: " << testing::PrintToString(texts());
}

void TestStage::drag(Point from, Point to) {
    constexpr int STEPS = 10;
    press(from);
    // Ten moves, 20 ms apart, make a drag of 200 ms, so its speed depends on the distance: 100
    // units give 500 per second. The last move has a share of 1 and lands exactly on `to`, where
    // the release follows without further delay.
    for (int step = 1; step <= STEPS; ++step) {
        advance(20);
        const double share = double(step) / STEPS;
        move({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
    release(to);
}

void TestStage::wheel(Point point, int notches) {
    _stage.validate();
    // Qt counts 120 for one notch, positive when the wheel turns away from the user. The sign is
    // turned round here, so 3 notches send -360 and scroll down.
    QWheelEvent event(toQt(point), toQt(point), {}, {0, -120 * notches}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&_stage.window(), &event);
    advance(0);
}

void TestStage::type(std::string_view text) {
    // Goes by whole code points, so a character outside the basic plane, such as an emoji, arrives
    // as one key press and not as two surrogate halves.
    for (const char32_t character : QString::fromUtf8(text.data(), std::ssize(text)).toUcs4()) {
        if (character == '\t')
            sendKey(Qt::Key_Tab, Qt::NoModifier);
        else if (character == '\n')
            sendKey(Qt::Key_Return, Qt::NoModifier, "\r");
        else
            sendKey(Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1).toStdString());
    }
}

void TestStage::paste(std::string_view text) {
    // Replaces what the clipboard held before, and leaves the text there afterwards.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), std::ssize(text)));
    sendKey(Qt::Key_V, Qt::ControlModifier);
}

void TestStage::pressBack() {
    sendKey(Qt::Key_Escape, Qt::NoModifier);
}

void TestStage::deactivate() {
    // The focus comes back at once, with no clock time between, so the stage does not stay
    // inactive for later input.
    for (const auto type : {QEvent::FocusOut, QEvent::FocusIn}) {
        QFocusEvent event(type, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(&_stage.window(), &event);
    }
    advance(0);
}

Label* TestStage::findText(std::string_view text) {
    const std::vector<Label*> labels = findAll<Label>();
    // Searched from the back, so the last label found wins when several have the same text. The
    // whole text must match.
    const auto found =
        std::find_if(labels.rbegin(), labels.rend(), [&](Label* label) { return label->text() == text; });
    return found == labels.rend() ? nullptr : *found;
}

std::vector<std::string> TestStage::texts() {
    std::vector<std::string> texts;
    for (const Label* label : findAll<Label>())
        if (!label->text().empty())
            texts.push_back(label->text());
    return texts;
}

Bitmap TestStage::screenshot(const std::string& name, const std::vector<std::string>& mayBeCut) {
    for (const Label* label : findAll<Label>()) {
        // Labels are excused by their exact text. The checks do not end the test, so every label
        // is examined and the picture is still returned.
        if (std::ranges::find(mayBeCut, label->text()) == mayBeCut.end()) {
            EXPECT_FALSE(label->isTruncated()) << name << ": \"" << label->text() << "\" is cut off";
        }
        EXPECT_EQ(label->text().find("NOT_FOUND"), std::string::npos) << name << ": a text is missing";
    }
    Bitmap picture = _stage.screenshot();
    // Pictures are written to disk only when this variable names a folder.
    if (const char* folder = std::getenv("FRETZEL_SCREENSHOTS")) {
        EXPECT_TRUE(Files::write(std::filesystem::path(folder) / (name + ".png"), picture.encodePng()));
    }
    return picture;
}

Bitmap TestStage::repaintedWhole() {
    QQuickWindow& window = _stage.window();
    const QSize size = window.size();
    // Setting the size that the window already has would change nothing, so it grows by one pixel
    // and then shrinks back.
    for (const QSize passing : {size + QSize(1, 0), size}) {
        window.resize(passing);
        // A new size takes effect through the real event loop, so this waits until the picture has
        // the width in device pixels. A window 320 wide at a ratio of 2 gives 642 first, then 640.
        EXPECT_TRUE(spinUntil([&] {
            _clock.runPending();
            return _stage.screenshot().width() == toInt(passing.width() * window.devicePixelRatio());
        }));
    }
    return _stage.screenshot();
}

void TestStage::sendMouse(int type, Point point, bool held) {
    // Qt names the button that changed apart from those held: a move changes none while the left
    // one is held, and a release names the left one with none held.
    QMouseEvent event(QEvent::Type(type), toQt(point), toQt(point), toQt(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    // If the stage before sent its last event at 4200, an event at time 0 of this clock gets
    // 14200.
    lastEventTime = _eventEpoch + std::uint64_t(_clock.now().count());
    event.setTimestamp(lastEventTime);
    QCoreApplication::sendEvent(&_stage.window(), &event);
    advance(0);
}

void TestStage::sendKey(int key, int modifiers, std::string_view text) {
    // Press and release are both sent before the clock is run, so a key is never held for any
    // time.
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::KeyboardModifiers(modifiers),
                        QString::fromUtf8(text.data(), std::ssize(text)));
        QCoreApplication::sendEvent(&_stage.window(), &event);
    }
    advance(0);
}

} // namespace fretzel::test
