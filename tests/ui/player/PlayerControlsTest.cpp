/*
 * Drives the player's smaller controls on a simulated stage: tempo selector, gain and volume
 * sliders, microphone meter, time text, lesson name and tips. The fixture tests first open the
 * list or a lesson, act by taps and drags, then read the result from the stage, the runtime's
 * microphone and speaker, or the reports. The time text is tested as a plain static function
 * without a fixture. PlayerLookTest instead walks one long path through the screen and takes a
 * screenshot at each stop, so its steps depend on the state left by those before.
 */
#include "context/AppContext.h"
#include "platform/controls/List.h"
#include "platform/controls/Slider.h"
#include "support/TestPlayer.h"
#include "ui/comps/MicGauge.h"
#include "ui/comps/TempoPane.h"
#include "ui/comps/popups/TipPopup.h"
#include "ui/player/PlayerBottomCanvas.h"
#include "ui/player/PlayerHeader.h"
#include "ui/theme/FretzelButtonTheme.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using namespace testing;
using Style = FretzelButtonTheme;

class PlayerControlsTest : public Test, public TestPlayer {};

TEST_F(PlayerControlsTest, TheTempoSelectorOffersTheLastValidTempoOfEachClass) {
    using Offers = std::vector<std::pair<int, int>>;
    // Tempos fall into the classes 50, 75 and 100, so 74 still counts as 50 and 99 as 75. When two
    // share a class the later in the list wins: 50, 55 offers 55. The values 120, 0 and -50 are
    // dropped, not rounded into a class; otherwise 120 would replace 100 in the last case. Offers
    // come in rising order of class, whatever the order of the input.
    const std::pair<std::vector<int>, Offers> cases[] = {
        {{100}, {{100, 100}}},
        {{100, 50, 55}, {{55, 50}, {100, 100}}},
        {{100, 74, 75}, {{74, 50}, {75, 75}, {100, 100}}},
        {{100, 99, 120, 0, -50}, {{99, 75}, {100, 100}}},
    };
    openList();
    for (const auto& [tempos, expected] : cases) {
        auto& pane = stage->add<TempoPane>(tempos, 100);
        Offers offers;
        // The slot writes into a vector that lives for one pass of the loop, so the pane is
        // disposed before the pass ends.
        pane.chosen.connect(pane, [&](int tempo, int tempoClass) { offers.emplace_back(tempo, tempoClass); });
        for (const Button* segment : pane.descendants<Button>())
            stage.tap(*segment);
        EXPECT_EQ(offers, expected);
        pane.dispose();
    }
}

TEST_F(PlayerControlsTest, TheSettingsCalloutSetsTheGainAndThePlayingVolume) {
    startLesson();
    tapButton(Style::PLAYER_SETTINGS_MENU_BUTTON);
    const auto sliders = stage.findAll<Slider>();
    ASSERT_THAT(sliders, SizeIs(2));
    EXPECT_EQ(sliders[0]->value(), 6);
    EXPECT_EQ(sliders[1]->value(), 0.5);

    // Moves the thumb to the stage position x at its own height. The start is read from the slider
    // on each call.
    const auto slide = [&](const Slider& slider, double x) {
        const Point thumb = slider.thumb().stageBounds().center();
        stage.drag(thumb, {x, thumb.y});
    };
    // The two ends of the sliders give the extremes: gain 100 at the right, volume 0 at the left.
    // Both are read from the microphone and the speaker, which shows that the values get through.
    slide(*sliders[0], sliders[0]->stageBounds().right());
    slide(*sliders[1], sliders[1]->stageBounds().x);
    EXPECT_EQ(runtime.microphone()->gain(), 100);
    EXPECT_EQ(runtime.speaker().channels().back()->volume, 0);

    tapButton(Style::PLAYER_SETTINGS_MENU_BUTTON);
    EXPECT_EQ(stage.find<Slider>(), nullptr);
}

TEST_F(PlayerControlsTest, TheMeterLightsOneDotForEachTenthOfTheLevel) {
    startLesson();
    // Adds up the light of the dots, with a partly lit one counting by its alpha: a level of 29
    // should give 2.9, for instance two full dots and one at 0.9. A frame has to pass first, so
    // that the gauge can take in the new level. The dots are the last DOT_COUNT images; pictures
    // before them are left out.
    const auto lit = [&] {
        runtime.clock().advanceFrames();
        const auto pictures = stage.find<MicGauge>()->descendants<Image>();
        double sum = 0;
        for (const Image* dot : std::span(pictures).last(MicGauge::DOT_COUNT))
            sum += dot->visible() ? dot->alpha() : 0;
        return sum;
    };
    EXPECT_EQ(lit(), 0);
    for (const float amplitude : {0.04F, 0.29F, 1.0F}) {
        runtime.microphone()->feed(std::vector(8192, amplitude));
        // The meter shows whole levels, so the fraction is dropped before comparing. Demanding
        // more than 0 keeps an unheard sample from passing as a dark meter.
        const double level = std::trunc(runtime.microphone()->activityLevel());
        ASSERT_GT(level, 0);
        EXPECT_NEAR(lit(), level / 10, 1e-6);
    }
}

TEST(TimeBarTest, WritesMinutesAndSeconds) {
    // Time before the start shows as zero, and started seconds are cut off, not rounded: 599'999
    // ms stays at 09:59. There is no hour field, so 100 minutes widen the minutes to three digits.
    for (const auto& [ms, text] :
         {std::pair{-1, "00:00"}, {83'500, "01:23"}, {599'999, "09:59"}, {6'000'000, "100:00"}})
        EXPECT_EQ(PlayerBottomCanvas::getDisplayTimeFromMs(ms), text);
}

TEST_F(PlayerControlsTest, ALongLessonNameIsCutByCharacters) {
    openList();
    std::string name;
    for (int letter = 0; letter < 40; ++letter)
        name += "ñ";
    // Each ñ takes two bytes in UTF-8, so 40 of them make 80 bytes and still fit. One more
    // character brings the cut after the fortieth, which a limit in bytes would place elsewhere.
    for (const auto& [given, shown] : {std::pair{name, name}, {name + "a", name + "..."}}) {
        stage.find<PlayerHeader>()->setLessonName(given);
        EXPECT_TRUE(stage.shows(shown));
    }
}

TEST_F(PlayerControlsTest, TheTipsPageBothWaysAndTheLastStartsTheLesson) {
    lesson(0)["tips"] = {{{"text", "one"}}, {{"text", "two"}}, {{"text", "three"}}};
    openLesson(0);
    skipTuning();
    const auto buttons = stage.find<TipPopup>()->descendants<Button>();
    const Button& back = *buttons.at(0);
    const Button& next = *buttons.at(1);

    // Back on the first tip stays there, both at the start and after paging back. The last step
    // ends on tip three, which the final tap below needs.
    const std::tuple<const Button&, const char*, const char*> steps[] = {
        {back, "one", "1 of 3"}, {next, "two", "2 of 3"},  {next, "three", "3 of 3"},
        {back, "two", "2 of 3"}, {back, "one", "1 of 3"},  {back, "one", "1 of 3"},
        {next, "two", "2 of 3"}, {next, "three", "3 of 3"}};
    for (const auto& [pressed, tip, counter] : steps) {
        stage.tap(pressed);
        EXPECT_THAT(stage.texts(), IsSupersetOf({tip, counter}));
    }
    EXPECT_THAT(reports("Start lesson"), IsEmpty());
    stage.tap(next);
    EXPECT_EQ(stage.find<TipPopup>(), nullptr);
    EXPECT_THAT(reports("Start lesson"), SizeIs(1));
}

// Every text of the screen fits, in each language and on each device.

class PlayerLookTest : public TestWithParam<std::tuple<const char*, bool>> {};

TEST_P(PlayerLookTest, NoTextIsCutOff) {
    const auto [locale, isSmall] = GetParam();
    // The player is built here and not inherited, because its device and locale come from the
    // test's parameter.
    TestPlayer player({.device = isSmall ? SMALL_DEVICE : TABLET, .locale = locale});
    const auto look = [&, suffix = std::string(isSmall ? "-small-" : "-tablet-") + locale](
                          const std::string& state) { player.stage.screenshot("player-" + state + suffix); };
    player.backend.trackLength = 30'000;
    player.lesson(0)["top_score"] = 100;
    // The second lesson becomes a copy of the first, and the reference names that copy, so the
    // changes below leave the first lesson alone.
    Json& chosen = player.lesson(1) = player.lesson(0);
    chosen.update({{"track_id", "102"},
                   {"track_index", 2},
                   {"top_score", 40},
                   {"song_name", "Changing Between G, C and D Without Looking"},
                   {"supported_tempo", {75}}});
    // The short text has to move to the second tip before the long one overwrites it.
    chosen["tips"][1]["text"] = chosen["tips"][0]["text"];
    chosen["tips"][0]["text"] =
        "Keep your thumb behind the neck and press just behind the fret. If a string buzzes, move the finger "
        "closer to the fret before you press any harder.";
    // Notes at seconds 11 to 19 keep the misses coming after the no-sound prompt, which halts the
    // lesson at about ten seconds.
    for (int second = 11; second < 20; ++second)
        chosen["grp"] = chosen["grp"].get<std::string>() + ":" + std::to_string(second * 1000) + " 2{1}";
    player.lesson(2)["practice"] = true;

    player.openList();
    look("list");
    player.stage.find<List>()->setSelectedIndex(1);
    player.settle();
    player.skipTuning();
    look("tips");
    player.closePopup();
    player.stage.advance(10'100);
    look("no-sound");
    player.closePopup();
    player.stage.advance(7000);
    look("misses");
    player.closePopup();
    // Starting over and playing the notes gives the remaining pictures a lesson with hits in it.
    player.tapButton(Style::PLAYER_REWIND_BUTTON);
    player.playAlong(3100);
    player.tapButton(Style::TEMPO_BUTTON);
    look("tempo");
    player.tapButton(Style::PLAYER_PLAY_PAUSE_BUTTON);
    player.tapButton(Style::PLAYER_SETTINGS_MENU_BUTTON);
    look("settings");
    player.stage.pressBack();
    look("paused-list");
}

INSTANTIATE_TEST_SUITE_P(, PlayerLookTest, Combine(Values("en_us", "ru_RU", "es_ES", "pt_PT"), Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_small" : "");
                         });

} // namespace
} // namespace fretzel::test
