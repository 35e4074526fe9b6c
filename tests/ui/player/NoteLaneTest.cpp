/*
 * Plays short lessons, written as notation, in the real player and checks where the lane draws
 * bubbles, sustains, blasts, strings and arrows. A test sets up the lesson record, calls play(),
 * moves the clock with waitUntil() and then looks pictures up by name through LaneTest. hit()
 * sounds an element through the microphone, so a hit goes through the same engine as a real one.
 * The look tests at the end compare whole screenshots pixel by pixel, to find what is cut off,
 * left behind or drawn over something else.
 */
#include "LaneTest.h"
#include "dictionary/Dictionary.h"
#include "model/GRPModel.h"
#include "model/UserTrack.h"
#include "platform/runtime/Numbers.h"
#include "support/PlayIntoMicrophone.h"
#include "ui/player/BubbleStream.h"
#include "ui/player/GlowingImage.h"
#include "ui/player/HitEffects.h"
#include "ui/player/LaneStrings.h"
#include "ui/player/TargetLine.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "utils/FretzelEvents.h"

#include <numbers>

namespace fretzel::test {
namespace {

using namespace testing;

// The lane shows 4500 ms across 832 pixels, so a second is about 185 pixels wide.
constexpr double PX_PER_MS = 832.0 / 4500;
/// How far the lane moves in a frame, and a pixel for rounding.
constexpr double A_FRAME = 4.1;

class NoteLaneTest : public LaneTest {
protected:
    using LaneTest::LaneTest;

    /// The glyphs of the fret numbers, and of the chord names.
    [[nodiscard]] const Tiles& numbers() { return batch(1); }
    [[nodiscard]] const Tiles& names() { return batch(2); }

    [[nodiscard]] std::vector<FrameClip*> blasts() {
        return stage.find<HitEffects>()->descendants<FrameClip>();
    }

    /// Sounds an element and returns on the first frame after the engine has heard it.
    void hit(std::size_t index) {
        // Feeds the take in pieces of 64 samples and stops at the first one after which the
        // element is matched, so the clock goes no further than it must. If 600 ms of sound are
        // not enough, the assertion fails. The element has to be due, which is why callers first
        // wait until shortly before its time.
        const GRPElement& element = *AppContext::grpModel().getGRPData().at(index);
        GuitarTake take(runtime.microphone()->rate(), 600);
        take.chord(0, element.getPosition());
        for (auto rest = take.samples(); !element.isMatched() && rest.size() >= 64; rest = rest.subspan(64))
            playIntoMicrophone(runtime, rest.first(64));
        ASSERT_TRUE(element.isMatched());
        runtime.clock().advanceFrames();
    }

private:
    const Tiles& batch(std::size_t index) {
        return stage.find<BubbleStream>()->descendants<ImageBatch>().at(index)->tiles();
    }
};

TEST_F(NoteLaneTest, ANoteGlidesEvenlyOverTheLineAndLeavesMissed) {
    play("3000 3{12} |I,M,,0");
    waitUntil(1000);
    // The fret number 12 takes two glyphs.
    EXPECT_THAT(numbers(), SizeIs(2));
    for (double x = only("bubble_M").x; lessonClock() < 2800;) {
        runtime.clock().advanceFrames();
        const double step = x - only("bubble_M").x;
        // x falls as the bubble moves left. Each frame must move it by 2 to 4 pixels, so both a
        // stutter and a jump fail; subtracting the step then leaves x at the new place.
        ASSERT_THAT(step, AllOf(Ge(2), Le(4))) << "at " << lessonClock();
        x -= step;
    }
    waitUntil(2990);
    EXPECT_NEAR(only("bubble_M_circled").center().x, TARGET_X, A_FRAME);

    // About 450 ms after its time the bubble has turned into a miss, on row 2, the row of string
    // 3. At 4130 its centre would have travelled 1130 ms, or 209 pixels, past a line that stands
    // 208 pixels from the left edge.
    waitUntil(3451);
    EXPECT_THAT(drawn("bubble_M_circled"), IsEmpty());
    EXPECT_THAT(rowsOf("bubble_MISS"), ElementsAre(2));
    EXPECT_THAT(numbers(), SizeIs(1));
    waitUntil(4130);
    EXPECT_THAT(drawn("bubble_MISS"), IsEmpty());
}

TEST_F(NoteLaneTest, TheLineGlowsWhileANoteIsDueAndAHitFlashesItsString) {
    play("2000 3{0}");
    const GlowingImage& glow = *stage.find<TargetLine>()->descendants<GlowingImage>().at(0);
    const auto lit = [all = stage.find<LaneStrings>()->descendants<GlowingImage>()] {
        return std::ranges::count_if(all, [](const GlowingImage* image) { return image->alpha() > 0.5; });
    };
    // Taken before the hit, so that the checks below count the flash alone, whatever else is lit
    // already.
    const auto strings = lit();
    waitUntil(1800);
    EXPECT_EQ(glow.alpha(), 0);
    waitUntil(2100);
    EXPECT_GT(glow.alpha(), 0.9);

    hit(0);
    stage.advance(400);
    EXPECT_NEAR(glow.alpha(), 0.1, 0.01);
    EXPECT_EQ(lit(), strings + 1);
    stage.advance(600);
    EXPECT_EQ(lit(), strings);
}

TEST_F(NoteLaneTest, AHitChordGivesWayToBlastsOnTheNextFrame) {
    play("2000 6{0} |,P,,0 5{2} |M,?,,0 4{2} |A,,,0 3{0} |,,,0 2{0} |,,,0 1{0} |,,,0");
    waitUntil(1500);
    EXPECT_THAT(rowsOf("bubble_P"), ElementsAre(5));
    EXPECT_THAT(rowsOf("bubble_black"), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(names(), SizeIs(2)) << "Em";

    waitUntil(1950);
    hit(0);
    EXPECT_THAT(drawn("bubble_black_circled"), IsEmpty());
    EXPECT_THAT(numbers(), IsEmpty());
    EXPECT_THAT(names(), IsEmpty());
    // Two notes of this chord name a fretting finger, yet the six blasts are alike in colour;
    // single notes take the finger's colour instead.
    EXPECT_THAT(rowsOf("master_pink00"), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_NEAR(drawn("master_pink00").at(0).center().x, TARGET_X, 0.5);

    // Ten frames at twelve a second, on a clock that runs twice as fast.
    keepSilent(380);
    // Ten frames at 24 a second last 417 ms, which lies between the two checks at 380 and 440 ms.
    EXPECT_THAT(blasts(), SizeIs(6));
    keepSilent(60);
    EXPECT_THAT(blasts(), IsEmpty());
}

TEST_F(NoteLaneTest, TheBlastTakesTheFrettingFingersColour) {
    const std::pair<std::string, std::string> cases[] = {
        {"I", "blue"}, {"A", "orange"}, {"C", "green"}, {"", "purpple"}, {"T", "blue"}};
    std::string notation;
    for (int i = 0; const auto& [finger, colour] : cases)
        notation += std::to_string(++i * 1500) + " 3{2} |" + finger + ",,,0:";
    play(notation);
    // Element i was written for (i + 1) * 1500 ms, so the first is struck at 1450. The index moves
    // on inside the call to hit(), after the wait has used it.
    for (int i = 0; const auto& [finger, colour] : cases) {
        waitUntil((i + 1) * 1500 - 50);
        hit(i++);
        EXPECT_THAT(rowsOf("master_" + colour + "00"), ElementsAre(2)) << finger;
    }
}

TEST_F(NoteLaneTest, AHeldSustainGlowsAndIsEatenAtTheLine) {
    play("2000 3{0} |,I,,2000 2{0} |,M,,0");
    waitUntil(1500);
    EXPECT_EQ(only("sustain_I").x, only("bubble_I").center().x);
    // The sustain starts at the bubble's centre, but its end is measured from the bubble's left
    // edge, which makes it 25 pixels shorter than its time: 370 - 25 = 345 pixels for 2000 ms.
    EXPECT_NEAR(only("sustain_I_end").right(), only("bubble_I").x + 2000 * PX_PER_MS, 1);
    EXPECT_THAT(drawn("sustain_M"), IsEmpty());

    playAlong(2600, 0, {.ringMs = 600});
    EXPECT_NEAR(only("sustain_I_glow").x, TARGET_X, 1);
    // At 2600 there are 1400 ms left, or 259 pixels, less the same 25.
    EXPECT_NEAR(only("sustain_I_end_glow").right(), TARGET_X + 1400 * PX_PER_MS - 25, A_FRAME);
    EXPECT_THAT(drawn("sustain_I"), IsEmpty());

    // Past the middle it passes the line unplayed, until it is heard again.
    waitUntil(3100);
    // The middle of the sustain is due at 3000, so 100 ms later it lies 18.5 pixels to the left of
    // the line.
    EXPECT_NEAR(only("sustain_I").x, TARGET_X - 100 * PX_PER_MS, 2 * A_FRAME);
    playElement(0);
    EXPECT_NEAR(only("sustain_I_glow").x, TARGET_X, 1);
    // The 25 missing pixels are worth 135 ms, so the sustain has run out at about 3865 and not at
    // 4000.
    waitUntil(3900);
    EXPECT_THAT(drawn("sustain_I_glow"), IsEmpty());
    EXPECT_THAT(drawn("sustain_I_end"), IsEmpty());
}

// The sound comes at 1900, just before the sustain's middle at 2000. The half that went by
// unplayed stays, without a glow, 172 pixels long and starting at the left edge of the missed
// bubble, while the other half glows from the line on.
TEST_F(NoteLaneTest, ASustainCaughtAfterAMissKeepsItsFirstHalf) {
    play("1000 3{0} |,I,,2000");
    waitUntil(1900);
    playElement(0);
    const Rect firstHalf = only("sustain_I");
    EXPECT_EQ(firstHalf.x, only("bubble_MISS").x);
    EXPECT_NEAR(firstHalf.width, (2000 * PX_PER_MS - 25) / 2, 1);
    EXPECT_NEAR(only("sustain_I_glow").x, TARGET_X, 1);
}

TEST_F(NoteLaneTest, AnEarlyNoteCountsAndALongFrameLosesNone) {
    std::vector<int> missed;
    FretzelEvents::dispatcher().miss.connect(stage.stage(), [&](const ElementEvent& event) {
        missed.push_back(event.grpElement.getElementIndex());
    });
    play("200 3{0}:2000 2{1}:3000 2{3}:4500 1{3}:6000 1{7} |C,,,0");
    waitUntil(150);
    EXPECT_THAT(rowsOf("bubble_black_circled"), ElementsAre(2));
    hit(0);

    waitUntil(1900);
    // A single long step from 1900 to 5100 passes the times of elements 1, 2 and 3. Each must
    // still be reported, once and in order. At 5300 just the last of them, due at 4500 on string
    // 1, is near enough to be seen.
    runtime.clock().stall(3200);
    waitUntil(5300);
    EXPECT_THAT(missed, ElementsAre(1, 2, 3));
    EXPECT_THAT(rowsOf("bubble_MISS"), ElementsAre(0));
    EXPECT_THAT(rowsOf("fingerprint_green"), ElementsAre(0)) << "The diagram has caught up";
}

// In practice the lane stops at a note and waits, so 3000 ms of silence leave the bubble on the
// line, and it is then that the circle appears. At 1950, with the lane still moving, there is
// none.
TEST_F(NoteLaneTest, APracticeNoteIsCircledOnlyWhileTheLaneWaitsForIt) {
    lesson(0)["practice"] = true;
    play("2000 3{0}:4000 2{0}");
    waitUntil(1950);
    EXPECT_THAT(drawn("bubble_black_circled"), IsEmpty());
    keepSilent(3000);
    EXPECT_NEAR(only("bubble_black_circled").center().x, TARGET_X, A_FRAME);

    // A tuning in between does not hide what the lesson is waiting for.
    tapButton(FretzelButtonTheme::LESSONS_MENU_BUTTON);
    tapButton(FretzelButtonTheme::LESSON_LIST_TUNER_BUTTON);
    settle();
    EXPECT_THAT(drawn("bubble_black_circled"), IsEmpty());
    EXPECT_THAT(drawn("small_blue_triangle"), IsEmpty());
    skipTuning();
    EXPECT_THAT(rowsOf("bubble_black_circled"), ElementsAre(2));

    keepSilent(300);
    hit(0);
    EXPECT_THAT(blasts(), SizeIs(1));
    EXPECT_THAT(drawn("bubble_black_circled"), IsEmpty());
}

TEST_F(NoteLaneTest, CloseNotesShortenTheViewForTheirLessonAlone) {
    // At the usual scale 120 ms would be 22 pixels, so the view is shortened until the two notes
    // are 1.3 * 25 = 32.5 pixels apart. For 30 ms the shortening ends at a view of 2500 ms, which
    // leaves 10 pixels. The third case runs after these two and must be back at the full 4500 ms.
    const std::pair<const char*, double> cases[] = {{"3000 3{0}:3120 2{0}", 1.3 * 25},
                                                    {"3000 3{0}:3030 2{0}", 30 * 832.0 / 2500},
                                                    {"3000 3{0}:3500 2{0}", 500 * PX_PER_MS}};
    play("");
    for (const auto& [notation, distance] : cases) {
        AppContext::setTrack(std::make_shared<UserTrack>([&] {
            Json record = lesson(0);
            record["grp"] = notation;
            return record;
        }()));
        tapButton(FretzelButtonTheme::PLAYER_REWIND_BUTTON);
        waitUntil(2000);
        const auto bubbles = drawn("bubble_black");
        ASSERT_THAT(bubbles, SizeIs(2));
        EXPECT_NEAR(bubbles[1].x - bubbles[0].x, distance, 1) << notation;
    }
}

// The times 4600 and 8600 both lie 400 ms ahead of a note, but of these two notes the third of the
// lesson still has its callout, while the fourth has none before or after it is played.
TEST_F(NoteLaneTest, TheCalloutTellsAndPraisesTwice) {
    const auto callout = [&] {
        return showsKey(Dictionary::MSG_HIT_HERE_CALLOUT)            ? "tells"
               : showsKey(Dictionary::MSG_HIT_HERE_CALLOUT_GOOD_JOB) ? "praises"
                                                                     : "none";
    };
    play("1000 3{0}:3000 2{0}:5000 3{0}:9000 2{0}");
    const std::pair<int, std::string> course[] = {{800, "tells"},  {1500, "praises"}, {3900, "praises"},
                                                  {4600, "tells"}, {5500, "praises"}, {8600, "none"},
                                                  {9500, "none"}};
    for (const auto& [time, expected] : course) {
        playAlong(time);
        EXPECT_EQ(callout(), expected) << "at " << time;
    }
}

class EitherHandTest : public NoteLaneTest, public WithParamInterface<bool> {
protected:
    EitherHandTest() : NoteLaneTest({.leftHanded = GetParam()}) {}

    /// The row of the string that a right-handed player has in `row`.
    [[nodiscard]] static int mirrored(int row) { return GetParam() ? 5 - row : row; }
};

TEST_P(EitherHandTest, TheStringsTheirNamesAndTheStrokesFollowTheHand) {
    // The list before the dollar sign names the strings from the first to the sixth. The x leaves
    // the first string its usual holder, and H, on row 3, gets the empty one.
    play("drop:x,Bb,G,H,A,D$2000 1{3} |A,P,Down,0:2600 2{0} |,,down-up,0:3200 3{0} |,,slap,0");
    waitUntil(1000);
    const std::pair<const char*, int> rows[] = {{"strHolder_e_high", 0}, {"strHolder_Bb", 1},
                                                {"strHolder_empty", 3},  {"strHolder_D", 5},
                                                {"bubble_P", 0},         {"fingerprint_orange", 0}};
    for (const auto& [name, row] : rows)
        EXPECT_THAT(rowsOf(name), ElementsAre(mirrored(row))) << name;

    // For the right hand the low string lies at the bottom of the lane, so a downstroke, which
    // runs from the low strings to the high ones, points up the screen. For the left hand the lane
    // is mirrored and so are the arrows. As only() wants a single picture, "slap" must draw no
    // arrow.
    const std::string downstroke = GetParam() ? "down_arrow" : "up_arrow";
    const std::string upstroke = GetParam() ? "up_arrow" : "down_arrow";
    EXPECT_NEAR(only(downstroke).center().x, only("bubble_P").center().x, 0.01);
    EXPECT_NEAR(only(upstroke).center().x, drawn("bubble_black").at(0).center().x, 0.01);
    waitUntil(1900);
    EXPECT_THAT(drawn(downstroke), IsEmpty());
}

TEST_P(EitherHandTest, ACoursesColouredStringsKeepTheirThickness) {
    AppContext::setCustomTheme("");
    // The six colours go from the first string to the sixth and have to be set before play(). A
    // picture's name ends in the thickness and the colour as a decimal number, so 0000FF on the
    // first string gives "2_255" and FF0000 on the sixth "7_16711680".
    backend.courses[0]["ui"]["PLAYER_STRINGS_COLOR"] = "0000FF,111111,222222,333333,444444,FF0000";
    play("2000 1{0}");
    for (const std::string prefix : {"player_kx_string_", "player_kx_string_fretboard_"}) {
        EXPECT_THAT(rowsOf(prefix + "2_255"), ElementsAre(mirrored(0)));
        EXPECT_THAT(rowsOf(prefix + "7_16711680"), ElementsAre(mirrored(5)));
        EXPECT_EQ(only(prefix + "7_16711680").height, 7 * 1.25);
    }
    EXPECT_THAT(drawn("String_E"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EitherHandTest, Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });

struct Look {
    const char* name;
    AppSetup setup;
    bool isThemed;
};

class LaneLookTest : public LaneTest, public WithParamInterface<Look> {
protected:
    LaneLookTest() : LaneTest(GetParam().setup) {}

    Bitmap look(const std::string& state) {
        return stage.screenshot("lane-" + state + '-' + GetParam().name);
    }
};

/// How many pixels of `area` differ between the two pictures by more than the rounding of a smoothed edge,
/// which is not the same when only a part of the window is painted.
int changedPixels(const Bitmap& before, const Bitmap& after, const Rect& area) {
    constexpr int ROUNDING = 16;
    // Compares the four bytes of a pixel one by one, since a difference of the packed numbers
    // would weigh one channel far more than another.
    const auto differs = [](std::uint32_t one, std::uint32_t other) {
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(int((one >> shift) & 0xFF) - int((other >> shift) & 0xFF)) > ROUNDING)
                return true;
        return false;
    };
    int changed = 0;
    for (int y = toInt(area.y); y < toInt(area.bottom()); ++y)
        for (int x = toInt(area.x); x < toInt(area.right()); ++x)
            changed += differs(before.pixel(x, y), after.pixel(x, y));
    return changed;
}

/// Whether a tile, turned as it is drawn, covers the point or lies within a pixel of it.
bool covers(const Tile& tile, Point point) {
    // Turns the point back around the pivot instead of turning the tile, so that it can be
    // compared with the upright area. With a rotation of 90 degrees, a point 10 below the pivot is
    // tested as one 10 to the right of it. The point must be in the batch's own coordinates, like
    // the tiles.
    const double angle = -tile.rotation * std::numbers::pi / 180;
    const double dx = point.x - tile.pivot.x;
    const double dy = point.y - tile.pivot.y;
    const Point unturned{tile.pivot.x + dx * std::cos(angle) - dy * std::sin(angle),
                         tile.pivot.y + dx * std::sin(angle) + dy * std::cos(angle)};
    const Rect& area = tile.area;
    return Rect{area.x - 1, area.y - 1, area.width + 2, area.height + 2}.contains(unturned);
}

int changedPixels(const Bitmap& before, const Bitmap& after) {
    return changedPixels(before, after, {0, 0, double(before.width()), double(before.height())});
}

TEST_P(LaneLookTest, NoTextIsCutOff) {
    if (!GetParam().isThemed)
        AppContext::setCustomTheme("");
    play("1500 5{3} |A,P,down,1400 4{2} |M,I,down,1400:2500 1{12} |C,A,up,0:3500 2{1} |I,M,up,0:"
         "4200 6{0} 5{2} 4{2} 3{0} 2{0} 1{0}:5000 5{2} 4{4} 3{2} 2{3} 1{2}:6000 3{7} |A,C,,900:7400 1{0}");
    waitUntil(1400);
    look("due");
    playAlong(1800, -50);
    look("hit");
    waitUntil(3400);
    look("miss");
    stage.tap(only("hide_frets").center());
    waitUntil(3800);
    look("folded");

    lesson(0)["practice"] = true;
    // A new track is made because the practice flag was set in the record after the lesson had
    // begun; the rewind then starts with it.
    AppContext::setTrack(std::make_shared<UserTrack>(lesson(0)));
    tapButton(FretzelButtonTheme::PLAYER_REWIND_BUTTON);
    keepSilent(4000);
    // After the jump nothing stays drawn where it was: the picture is the one that a window painted whole
    // shows. And the chord names are drawn where their tiles now are, and nowhere else.
    const Bitmap waiting = look("wait");
    EXPECT_EQ(changedPixels(waiting, stage.repaintedWhole()), 0);
    ImageBatch& names = *stage.find<BubbleStream>()->descendants<ImageBatch>().at(2);
    ASSERT_THAT(names.tiles(), Not(IsEmpty()));
    names.setVisible(false);
    // Taken with the chord names hidden, so that the pixels in which it differs from the waiting
    // picture are those of the names. They are shown again before their bounds are read.
    const Bitmap without = stage->screenshot();
    names.setVisible(true);
    const Point origin{names.stageBounds().x, names.stageBounds().y};
    int drawnPixels = 0;
    for (int y = 0; y < waiting.height(); ++y)
        for (int x = 0; x < waiting.width(); ++x)
            if (changedPixels(waiting, without, {double(x), double(y), 1, 1}) > 0) {
                ++drawnPixels;
                const Point pixel{x + 0.5 - origin.x, y + 0.5 - origin.y};
                ASSERT_TRUE(
                    std::ranges::any_of(names.tiles(), [&](const Tile& tile) { return covers(tile, pixel); }))
                    << "a chord name is drawn at " << x << ',' << y << " where it has no tile";
            }
    // Without a single drawn pixel the loop above would pass without having checked anything.
    EXPECT_GT(drawnPixels, 0);
}

TEST_P(LaneLookTest, TheStringsNamesStayReadableOverWhatPassesUnderThem) {
    play("1500 6{0} |,I,,1400 5{2} |,M,,1400 4{2} |,A,,1400 3{0} |,P,,1400 2{0} |,I,,1400 1{0} |,M,,1400");
    // The face of each holder, where its letter is, without the rim through which the lane may show.
    std::vector<Rect> faces;
    for (const char* holder :
         {"strHolder_e_high", "strHolder_B", "strHolder_G", "strHolder_D", "strHolder_A", "strHolder_E"})
        for (const Rect& place : drawn(holder))
            faces.push_back(
                {place.x + place.width / 4, place.y + place.height / 4, place.width / 2, place.height / 2});
    // A holder that is missing or drawn twice would make the comparisons below cover the wrong
    // places.
    ASSERT_THAT(faces, SizeIs(6));

    waitUntil(1000);
    const Bitmap clear = look("tabs-clear");
    // The missed bubbles pass the holders about 900 ms after their time, and their sustains follow them.
    for (const int time : {2400, 3100}) {
        waitUntil(time);
        const Bitmap passing = look("tabs-" + std::to_string(time));
        for (const Rect& face : faces)
            EXPECT_EQ(changedPixels(clear, passing, face), 0) << "at " << time << " on row at " << face.y;
    }
}

// Pairs both screen sizes with and without the theme, and gives each size one left-handed and one
// right-handed player.
INSTANTIATE_TEST_SUITE_P(
    , LaneLookTest,
    Values(Look{"tablet", {}, true}, Look{"plain", {.locale = "es_ES", .leftHanded = true}, false},
           Look{"small", {.device = SMALL_DEVICE, .locale = "ru_RU", .leftHanded = true}, true},
           Look{"smallPlain", {.device = SMALL_DEVICE, .locale = "pt_PT"}, false}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace fretzel::test
