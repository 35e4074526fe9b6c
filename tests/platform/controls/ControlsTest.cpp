/*
 * Drives the controls as a user would, on a stage with simulated pointer, keyboard and time. In
 * these tests, stage-> reaches the stage that controls are added to, while stage. sends input,
 * advances the clock or takes a screenshot. Results are read from bounds, texts and pixels, or
 * from a log that signal handlers append to, which also fixes the order of events. Several cases
 * build on the state left by the steps before them, so their order matters.
 */
#include "platform/controls/Callout.h"
#include "platform/controls/ListRow.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/PopupLayer.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/Theme.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/display/Quad.h"
#include "support/StageTest.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using testing::ElementsAre;
using enum Button::State;

const TextFormat FORMAT{.font = "RopaSans", .size = 30, .color = 0xFFFFFF};

using Controls = StageTest;

TEST_F(Controls, LayoutsReadRightAtOnceAndFollowTheirChildren) {
    auto& column = stage->add<Container>(Layout::column(Align::Center, Align::End, 10));
    column.setPadding(Padding::all(5));
    auto& row = column.add<Container>(Layout::row(Align::Start, Align::Center, 2));
    auto& first = row.add<Quad>(20, 10, 0);
    auto& second = row.add<Quad>(30, 40, 0);
    auto& below = column.add<Quad>(100, 10, 0);
    // The row is 20 + 2 + 30 = 52 wide and 40 high. The column adds its padding of 5 on each side:
    // 100 + 10 wide and 40 + 10 + 10 + 10 high. The row is centered at 5 + (100 - 52) / 2 = 29,
    // and first sits in it at 5 + (40 - 10) / 2 = 20.
    EXPECT_EQ(column.size(), (Size{110, 70}));
    EXPECT_EQ(first.stageBounds(), (Rect{29, 20, 20, 10}));

    // A hidden child gives up its place and its gap, so the row shrinks to 30 by 20 and starts at
    // 5 + (100 - 30) / 2 = 40. In the taller column the content is packed to the end: below starts
    // at 100 - 5 - 10 = 85 and the row at 85 - 10 - 20 = 55.
    first.setVisible(false);
    second.setHeight(20);
    column.setHeight(100);
    EXPECT_EQ(second.stageBounds(), (Rect{40, 55, 30, 20}));
    EXPECT_EQ(below.y(), 85);
}

TEST_F(Controls, ALookServesItsExactClassOnceAndAStyleReplacesTheDefault) {
    struct TestTheme : Theme {
        explicit TestTheme(Stage& stage) : Theme(stage) {
            // Appends to the label instead of setting it, so that a look applied twice would show
            // as "defaultdefault".
            setLook<Button>([](Button& button) { button.setLabel(button.label() + "default"); });
            setLook<Button>([](Button& button) { button.setLabel("styled"); }, "style");
        }
    } theme(stage.stage());

    auto panel = std::make_unique<Sprite>();
    auto& unknown = panel->add<Button>("", "unknown");
    auto& styled = panel->add<Button>("", "style");
    auto& subclass = panel->add<ListRow>();
    // Nothing is applied while the panel is off the stage. An unknown style name later falls back
    // to the default look.
    EXPECT_EQ(unknown.label(), "");
    // Adds the panel, takes it off again and adds it once more; removeChild hands the ownership
    // back for the second addChild. The looks must not run again on that second entry.
    stage->addChild(stage->removeChild(stage->addChild(std::move(panel))));
    EXPECT_THAT((std::array{unknown.label(), styled.label(), subclass.label()}),
                ElementsAre("default", "styled", ""));
}

TEST_F(Controls, ALabelShowsMarkupAsItIsAndShrinksBeforeItCuts) {
    // If the tags were taken as markup, no text would be left and the width would be near zero.
    auto& plain = stage->add<Label>("<b></b>", FORMAT);
    EXPECT_GT(plain.width(), 50);

    auto& label = stage->add<Label>("A line of several words", FORMAT);
    const Size natural = label.size();
    // At 70 percent of the width a smaller font still fits the whole line. At 40 percent shrinking
    // no longer suffices, so the text is cut.
    label.setWidth(natural.width * 0.7);
    EXPECT_FALSE(label.isTruncated());
    EXPECT_LT(label.height(), natural.height);
    label.setWidth(natural.width * 0.4);
    EXPECT_TRUE(label.isTruncated());

    label.setWordWrap(true);
    EXPECT_GT(label.height(), natural.height * 2.5);
    // With wrapping, the limit on the height is met by shrinking the font again, not by cutting.
    label.setMaxHeight(natural.height * 2);
    EXPECT_LE(label.height(), natural.height * 2);
    EXPECT_FALSE(label.isTruncated());

    // Empty values remove the fixed sizes, and the label measures itself by its text again.
    label.setSize({}, {});
    EXPECT_EQ(label.size(), natural);
}

TEST_F(Controls, ALabelKeepsItsTextInsideItsPadding) {
    auto& label = stage->add<Label>("A line of several words", FORMAT);
    const Size text = label.size();
    const Bitmap unpadded = stage->screenshot();

    // The width is 40 + text + text and the height 10 + text + 30. Moving the label back by its
    // left and top padding must then put the glyphs exactly where they were, so the two pictures
    // are compared as a whole.
    label.setPadding({.top = 10, .right = text.width, .bottom = 30, .left = 40});
    EXPECT_EQ(label.size(), (Size{2 * text.width + 40, text.height + 40}));
    label.setPosition(-40, -10);
    EXPECT_TRUE(stage->screenshot().encodePng() == unpadded.encodePng());

    // The padding takes 40 plus one text width, which leaves less than half a text width for the
    // text.
    label.setWidth(text.width * 1.5);
    EXPECT_TRUE(label.isTruncated());
}

TEST_F(Controls, AButtonFallsBackThroughItsStatesAndIgnoresTapsWhenDisabled) {
    auto& button = stage->add<Button>();
    button.setSize(100, 50);
    button.setSkin({Up}, Skin::flat(0xFF0000));
    button.setSkin({Down}, Skin::flat(0x00FF00));
    button.setSkin({Selected}, Skin::flat(0x0000FF));
    int taps = 0;
    button.triggered.connect(owner, [&] { ++taps; });
    const auto color = [&] { return stage->screenshot().pixel(5, 5) & 0xFFFFFF; };

    // Leaving the button shows the Up skin again, but the press stays alive: coming back before
    // the release still counts as the one tap.
    stage.press({5, 5});
    EXPECT_EQ(color(), 0x00FF00);
    stage.move({500, 5});
    EXPECT_EQ(color(), 0xFF0000);
    stage.release({5, 5});
    button.setSelected(true);
    // There is no skin for the disabled state, so the button falls back to its Selected skin.
    button.setEnabled(false);
    EXPECT_EQ(color(), 0x0000FF);
    stage.tap(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(Controls, AListScrollsByDragAndWheelAndADragIsNoTap) {
    auto& list = stage->add<List>();
    list.setSize(200, 400);
    std::string heard;
    for (int i = 0; i < 30; ++i) {
        auto& row = list.add<Quad>(200, 100, 0xFF0000);
        row.onTap(owner, [&, i] { heard += "row" + std::to_string(i) + " "; });
    }
    list.scrollStart.connect(owner, [&] { heard += "start "; });
    list.scrollComplete.connect(owner, [&] { heard += "complete "; });

    // After scrolling by 180, the point at 50 lies at 230 in the content, which is row 2. The tap
    // at 450 is below the list's 400 and must not reach the clipped row there.
    stage.wheel({100, 100}, 2);
    EXPECT_EQ(list.scrollPosition(), 180);
    stage.tap(Point{100, 50});
    stage.tap(Point{100, 450});
    stage.drag({100, 350}, {100, 150});
    // Gives the list time to coast to a stop. The drag alone covers 200, from 180 to 380, and the
    // motion after the release carries it further.
    stage.advance(5000);
    EXPECT_EQ(heard, "row2 start complete ");
    EXPECT_GT(list.scrollPosition(), 380);

    list.disposeChildren();
    stage.advance(0);
    EXPECT_EQ(list.scrollPosition(), 0);
}

TEST_F(Controls, InputsTakeUnicodePasteAndTabAndLoseTheKeyboardToAPopup) {
    auto& form = stage->add<Container>(Layout::column());
    auto& name = form.add<TextInput>();
    auto& hidden = form.add<TextInput>();
    auto& password = form.add<TextInput>();
    auto& message = form.add<TextInput>(TextInput::Lines::Multiple);
    for (TextInput* input : {&name, &hidden, &password, &message})
        input->setSize(300, 50);
    hidden.setVisible(false);
    password.setMasked(true);

    stage.tap(name);
    // Tab moves on to the password, since the hidden input is skipped. From the message, the last
    // input, it wraps around to the name, where "!" is appended. The line break stays in the
    // message because that input takes several lines.
    stage.type("Жé🎸\t");
    stage.paste("sécret");
    stage.type("\tone\ntwo\t!");
    PopupLayer::show(std::make_unique<Quad>(10, 10, 0), {});
    stage.type("lost");
    // The popup lies over the form, so this tap cannot give the focus back.
    stage.tap(name);

    EXPECT_THAT((std::array{name.text(), password.text(), message.text()}),
                ElementsAre("Жé🎸!", "sécret", "one\ntwo"));
    EXPECT_FALSE(name.hasFocus());
}

TEST_F(Controls, ACalloutStaysOnTheStageAndClosesOnAnOutsideTouchOrWithItsOrigin) {
    auto& origin = stage->add<Quad>(40, 40, 0);
    origin.setPosition(1230, 740);
    // Returns a weak handle, which turns false once the callout is disposed.
    const auto show = [&](bool modal) {
        return Weak(Callout::show(std::make_unique<Quad>(200, 100, 0), origin, Callout::Side::Bottom, modal));
    };

    auto callout = show(false);
    // Centered on the origin it would start at 1150 and pass the right edge, so it is moved to
    // 1280 - 200 = 1080. Below the origin it would end at 880, so it goes above: 740 - 100 = 640.
    EXPECT_EQ(callout->stageBounds(), (Rect{1080, 640, 200, 100}));
    stage.tap(*callout);
    stage.tap(origin);
    EXPECT_TRUE(callout);
    stage.tap(Point{5, 5});
    EXPECT_FALSE(callout);

    origin.onTap(owner, [] { ADD_FAILURE() << "The closing touch went through the overlay"; });
    callout = show(true);
    stage.tap(origin);
    EXPECT_FALSE(callout);

    callout = show(true);
    origin.dispose();
    EXPECT_FALSE(callout);
    // The overlay of the modal callout has to go too, or it would keep swallowing touches.
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(Controls, SliderSwitchAndPickerReportWhatTheUserChose) {
    auto& column = stage->add<Container>(Layout::column(Align::Start));
    auto& slider = column.add<Slider>(0, 1, 0.1, 0.5);
    auto& toggle = column.add<ToggleSwitch>("On", "Off", true);
    auto& picker = column.add<PickerList>(std::vector<std::string>{"one", "two"}, 0);
    for (Control* control : std::initializer_list<Control*>{&slider, &toggle, &picker})
        control->setSize(200, 50);
    std::vector<double> heard;
    slider.changed.connect(owner, [&](double value) { heard.push_back(value); });
    toggle.changed.connect(owner, [&](bool on) { heard.push_back(on); });
    // The index is shifted by 10 to tell it apart from the values of the slider and the switch,
    // which share this list.
    picker.changed.connect(owner, [&](std::size_t index) { heard.push_back(10 + index); });

    // 62 of 200 is 0.31, which snaps to the step at 0.3. The release far outside is still followed
    // and clamped to 1.
    stage.press({62, 25});
    stage.release({900, 300});
    stage.tap(toggle);
    stage.advance(500);
    // The item "one" is already selected, so choosing it reports nothing; "two" reports 10 + 1.
    for (const char* item : {"one", "two"}) {
        stage.tap(picker);
        stage.tapText(item);
    }
    EXPECT_THAT(heard, ElementsAre(0.3, 1, false, 11));
    EXPECT_THAT(stage.texts(), ElementsAre("Off", "two"));
}

TEST_F(Controls, ANavigationSilencesTheOldScreenAtOnceAndMayBeOvertaken) {
    struct Page : Screen {
        Page(std::string id, std::string& heard) {
            setBackButtonHandler([&heard, id] { heard += "back:" + id + " "; });
            transitionComplete.connect(this, [&heard, id] { heard += "shown:" + id + " "; });
            Runtime::clock().after(this, Milliseconds(100), [&heard, id] { heard += "timer:" + id + " "; });
        }
    };
    std::string heard;
    auto& navigator = stage->add<ScreenNavigator>();
    for (const char* id : {"a", "b", "c"})
        navigator.addScreen(id, [&, id] { return std::make_unique<Page>(id, heard); });

    navigator.showScreen("a");
    stage.advance(50);
    // The first page goes silent here at 50 ms, before its timer is due at 100. The page b is
    // replaced at 120 ms, before its own timer at 150 and before its transition ends, so it is
    // never heard. The new page enters from the right, and the return to a comes from the left.
    navigator.showScreen("b");
    EXPECT_GT(navigator.activeScreen()->x(), 0);
    stage.advance(70);
    navigator.showScreen("a");
    EXPECT_LT(navigator.activeScreen()->x(), 0);
    // Back is pressed in mid-transition and must reach the incoming page alone.
    stage.pressBack();
    stage.advance(1000);

    EXPECT_EQ(heard, "shown:a back:a timer:a shown:a ");
    EXPECT_EQ(navigator.numChildren(), 1);
    EXPECT_EQ(navigator.activeScreen()->x(), 0);
}

} // namespace
} // namespace fretzel::test
