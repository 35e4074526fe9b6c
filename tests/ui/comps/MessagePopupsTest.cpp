/*
 * Shows message popups, leaves them by button or by closing, and checks which callbacks ran, how
 * the frames are sized and whether texts fit. The fixture keeps a list of calls that its callbacks
 * append to; they also check that the popup is already off the stage. Hiding a popup directly
 * calls nothing back, which the look tests use to clear the stage between popups.
 */
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "support/AppTest.h"
#include "ui/comps/popups/AboutPopup.h"
#include "ui/comps/popups/ErrorPopup.h"
#include "ui/comps/popups/ExitPopup.h"
#include "ui/comps/popups/TwoButtonsPopup.h"

namespace fretzel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Marks table rows that leave through closePopup instead of a button's label.
constexpr char CLOSE_BUTTON[] = "";

class MessagePopupsTest : public AppTest {
protected:
    MessagePopupsTest() : AppTest({.device = SMALL_DEVICE}) {}

    // The name is copied into the callback, which may run after this function has returned.
    std::function<void()> note(std::string call) {
        return [this, call] {
            EXPECT_EQ(stage.find<AbstractPopup>(), nullptr) << "The popup is hidden first";
            calls.push_back(call);
        };
    }

    std::vector<std::string> calls;
};

TEST_F(MessagePopupsTest, EveryWayOutHidesThePopupAndThenCallsBackOnce) {
    const auto simple = [&] { FZPopupManager::show<SimpleMessagePopup>("Text"); };
    const auto one = [&] {
        FZPopupManager::show<OneButtonPopup>("Text", "Go", owner, note("button"), note("close"));
    };
    const auto two = [&] {
        FZPopupManager::show<TwoButtonsPopup>("Text", "", "", owner, note("left"), note("right"),
                                              note("close"));
    };
    const auto twoSilent = [&] { FZPopupManager::show<TwoButtonsPopup>("Text", "No", "Yes"); };
    const auto error = [&] { FZPopupManager::show<ErrorPopup>("Text", owner, note("done")); };
    const auto exit = [&] {
        // The popup passes its answer on, so the note is made and run at once with that answer;
        // closing counts as CANCEL.
        FZPopupManager::show<ExitPopup>(owner, [&](const std::string& answer) { note(answer)(); });
    };
    const auto orphan = [&] {
        one();
        // With the owner's callbacks cancelled, the button still hides the popup but records
        // nothing.
        owner.cancelAll();
    };
    const struct {
        std::function<void()> show;
        std::string button;
        std::vector<std::string> calls;
    } cases[] = {{simple, "OK", {}},
                 {simple, CLOSE_BUTTON, {}},
                 {one, "Go", {"button"}},
                 {one, CLOSE_BUTTON, {"close"}},
                 {two, "Close", {"left"}},
                 {two, "OK", {"right"}},
                 {two, CLOSE_BUTTON, {"close"}},
                 {twoSilent, "No", {}},
                 {twoSilent, "Yes", {}},
                 {error, "OK", {"done"}},
                 {error, CLOSE_BUTTON, {"done"}},
                 {exit, "OK", {"OK"}},
                 {exit, "Cancel", {"CANCEL"}},
                 {exit, CLOSE_BUTTON, {"CANCEL"}},
                 {orphan, "Go", {}}};
    for (const auto& way : cases) {
        SCOPED_TRACE(&way - cases);
        way.show();
        if (way.button == CLOSE_BUTTON)
            app.closePopup();
        else
            stage.tapText(way.button);
        // Emptying the list while comparing gives the next way a fresh start, and a callback that
        // ran twice would show up here.
        EXPECT_EQ(std::exchange(calls, {}), way.calls);
        EXPECT_EQ(stage.find<AbstractPopup>(), nullptr);
    }
}

TEST_F(MessagePopupsTest, FrameAndButtonsAreSizedFromTheStage) {
    const auto& plain = FZPopupManager::show<SimpleMessagePopup>("Text");
    // The margins are equal on a stage of 960 by 640: 197 + 566 + 197 across and 133 + 374 + 133
    // down. The button below takes half the width, 283.
    EXPECT_EQ(plain.bounds(), (Rect{197, 133, 566, 374}));
    EXPECT_EQ(plain.preRenderHeight(), 384);
    EXPECT_EQ(stage.findText("OK")->parent()->width(), 283);
    const Rect close = plain.childByName(AbstractPopup::CLOSE_BUTTON_NAME)->bounds();
    EXPECT_EQ(close.width, 67);
    // A negative x lets the close button overhang the frame's left edge.
    EXPECT_NEAR(close.x, -31.9, 0.01);

    const auto& tall = FZPopupManager::show<SimpleMessagePopup>("Text", "", 0.5, 0.7, false);
    EXPECT_EQ(tall.preRenderHeight(), 336);
    EXPECT_EQ(tall.childByName(AbstractPopup::CLOSE_BUTTON_NAME), nullptr);

    FZPopupManager::show<ExitPopup>(owner, nullptr);
    const Rect cancel = stage.findText("Cancel")->parent()->bounds();
    const Rect ok = stage.findText("OK")->parent()->bounds();
    EXPECT_EQ(cancel.width, 300);
    EXPECT_NEAR(cancel.height, 69.76, 1e-6);
    EXPECT_EQ(ok, (Rect{cancel.right() + 15, cancel.y, cancel.width, cancel.height}));
}

TEST_F(MessagePopupsTest, UpperPopupShieldsTheLowerAndHidingCallsNothing) {
    const Weak<OneButtonPopup> lower = FZPopupManager::show<OneButtonPopup>("Lower", "Go", owner, note("go"));
    auto& upper = FZPopupManager::show<ErrorPopup>("Upper", owner, note("upper"));
    // The upper popup takes the tap, so the lower stays and its callback does not run.
    stage.tapText("Go");
    EXPECT_TRUE(lower);

    FZPopupManager::hide(upper);
    // A second hide of the same popup must be accepted too.
    FZPopupManager::hide(upper);
    EXPECT_THAT(calls, IsEmpty());
    stage.tapText("Go");
    EXPECT_THAT(calls, ElementsAre("go"));
}

TEST_F(MessagePopupsTest, ServicesReachThemThroughThePresenter) {
    AppContext::presenter().showOneButtonPopup(
        owner, {.message = "No microphone", .buttonText = "Fine", .onButton = note("fine")});
    // The overlay comes up after the popup, yet the tap on Fine must still reach the button.
    AppContext::presenter().preLoad("The overlay stays beneath popups");
    stage.tapText("Fine");
    EXPECT_THAT(calls, ElementsAre("fine"));
}

class PopupLookTest : public AppOnDeviceTest {
protected:
    /// Every text lies inside the area that holds it.
    void check(AbstractPopup& popup, const std::string& name) {
        screenshot("popup-" + name);
        for (const Label* label : popup.descendants<Label>()) {
            if (label->text().empty())
                continue;
            // Positions are relative to the parent, so the label must lie between 0 and the
            // parent's height; widths are not checked.
            EXPECT_GE(label->y(), 0) << label->text();
            EXPECT_LE(label->bounds().bottom(), label->parent()->height()) << label->text();
        }
        FZPopupManager::hide(popup);
    }
};

TEST_P(PopupLookTest, TextsFitTheirPopups) {
    std::string longText;
    for (int sentence = 0; sentence < 7; ++sentence)
        longText += "The server has a great deal to say about this. ";

    check(FZPopupManager::show<SimpleMessagePopup>("Your score has been shared."), "simple");
    // Seven sentences of 47 characters make 329, and three times that, 987, goes into this popup.
    check(FZPopupManager::show<OneButtonPopup>(longText + longText + longText, "Rate us"), "one-button");
    check(FZPopupManager::show<TwoButtonsPopup>("Wrong e-mail address or password.", "Forgot password",
                                                "Contact support"),
          "two-buttons");
    check(FZPopupManager::show<ErrorPopup>(AppContext::getText(Dictionary::MSG_GENERAL_ERROR_TXT)), "error");
    check(FZPopupManager::show<ErrorPopup>(longText), "error-long");
    auto& about = FZPopupManager::show<AboutPopup>();
    // Read before check, which hides the popup.
    EXPECT_THAT(stage.texts(), testing::Contains(testing::EndsWith("\n\nVersion: 2.2.1 for AND")));
    check(about, "about");
    for (const auto& language : Dictionary::langs()) {
        // Set before the popup is built, so that its texts come out in this language.
        Dictionary::setLocale(language.val);
        check(FZPopupManager::show<ExitPopup>(owner, nullptr), std::string("exit-") + language.val);
    }
}

FRETZEL_ON_BOTH_DEVICES(PopupLookTest);

} // namespace
} // namespace fretzel::test
