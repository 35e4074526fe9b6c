/*
 * Checks the panels on both sides of the lane: the fret diagram and its folding tab on the right,
 * the hands or pick that go with a track, and the pictures that a course may name for itself. The
 * tests read what was drawn, by texture name, and compare it with the panels' bounds. The diagram
 * is packed into one string, so that a single comparison covers its numbers, lit rows and fingers.
 */
#include "LaneTest.h"
#include "model/UserTrack.h"
#include "ui/player/PlayerLeftCanvas.h"
#include "ui/player/PlayerRightCanvas.h"
#include "ui/player/ScoreUI.h"
#include "ui/theme/FretzelButtonTheme.h"

namespace fretzel::test {
namespace {

using namespace testing;

class SidePanelsTest : public LaneTest {
protected:
    /// The fret numbers from the left, the lit rows, and each finger's colour with its row and column.
    [[nodiscard]] std::string diagram() {
        const auto& panel = *stage.find<PlayerRightCanvas>();
        std::string text;
        for (const Label* number : panel.descendants<Label>())
            text += number->text() + ' ';
        text += "lit ";
        for (const int row : rowsOf("player_active_strings"))
            text += std::to_string(row);
        // A print is written as row/column. The column counts whole steps of 89 from the panel's
        // left edge to the print's centre. String 2 at fret 1 gives 1/4 when the numbers run 5 4 3
        // 2 1: rows count strings from 0, and fret 1 is the fifth number.
        for (const std::string colour : {"blue", "pink", "orange", "green"})
            for (const Rect& place : drawn("fingerprint_" + colour))
                text += ' ' + colour + ' ' + std::to_string(rowsOf("fingerprint_" + colour).at(0)) + '/' +
                        std::to_string(int((place.center().x - panel.stageBounds().x) / 89));
        return text;
    }

    void tapTheTab() {
        // The tab's picture tells its state: "hide_frets" while the panel is open, "show_frets"
        // once it is folded.
        const auto tab = drawn("hide_frets");
        stage.tap((tab.empty() ? only("show_frets") : tab[0]).center());
    }
};

TEST_F(SidePanelsTest, TheDiagramShowsEachElementOnceTheOneBeforeIsDone) {
    const std::pair<const char*, const char*> cases[] = {
        // The dictionary knows this C chord better than the notation does.
        {"5{3} |C,,,0 4{2} |,,,0 3{0} |,,,0 2{1} |,,,0 1{0} |,,,0",
         "5 4 3 2 1 lit 01234 blue 1/4 pink 3/3 orange 4/2"},
        {"3{3} |i,,,0 1{7} |C,,,0", "7 6 5 4 3 lit 02 blue 2/4 green 0/0"},
        {"6{0} |I,,,0 3{4} |,,,0 1{5} |T,,,0", "5 4 3 2 1 lit 025"},
        {"2{12} |M,,,0", "12 11 10 9 8 lit 1 pink 1/0"},
    };
    std::string notation;
    // The elements fall due at 1000, 2000, 3000 and 4000.
    for (int i = 0; const auto& [element, expected] : cases)
        notation += std::to_string(++i * 1000) + ' ' + element + ':';
    play(notation);
    for (int i = 0; const auto& [element, expected] : cases) {
        // At 400 past its time an element is still on show, and the next is 600 away.
        waitUntil(++i * 1000 + 400);
        EXPECT_EQ(diagram(), expected);
    }
    // Nothing follows the last element, so its diagram stays.
    waitUntil(6000);
    EXPECT_EQ(diagram(), cases[3].second);
}

TEST_F(SidePanelsTest, TheTabFoldsThePanelAwayWithTheDiagramAsItWas) {
    play("1000 3{2} |I,,,0:3000 2{3} |A,,,0:5000 1{0}");
    waitUntil(500);
    const std::string first = diagram();
    // The panel's left edge, the tab's right edge and the score's right edge, 4 further on, have
    // to move as one.
    const auto expectEdgeAt = [&](double edge, const char* tab) {
        EXPECT_NEAR(stage.find<PlayerRightCanvas>()->stageBounds().x, edge, 0.01);
        EXPECT_NEAR(only(tab).right(), edge, 0.01);
        EXPECT_NEAR(stage.find<ScoreUI>()->stageBounds().right(), edge + 4, 0.01);
    };
    tapTheTab();
    waitUntil(2000);
    expectEdgeAt(1280, "show_frets");
    tapTheTab();
    waitUntil(2500);
    expectEdgeAt(832, "hide_frets");
    // The first element went by while the panel was folded, but the diagram has not moved on.
    EXPECT_EQ(diagram(), first);

    // A second tap in mid-slide turns all three back together.
    tapTheTab();
    keepSilent(50);
    tapTheTab();
    waitUntil(3500);
    expectEdgeAt(832, "hide_frets");
    // With the panel open, the element at 3000 does give way, here to the open first string due at
    // 5000.
    EXPECT_EQ(diagram(), "5 4 3 2 1 lit 0");
}

TEST_F(SidePanelsTest, EachLessonShowsItsOwnHandOrPick) {
    startLesson(2);
    EXPECT_THAT(drawn("pick_left"), SizeIs(1));
    AppContext::setTrack(AppContext::tracks()[0]);
    // The rewind comes after the change of track, and the pictures are checked for the new track
    // after it.
    tapButton(FretzelButtonTheme::PLAYER_REWIND_BUTTON);
    EXPECT_THAT(drawn("pick_left"), IsEmpty());
    EXPECT_THAT(drawn("left_hand"), SizeIs(1));
    EXPECT_EQ(only("right_hand").right(), 1279);
}

class CoursePicturesTest : public LaneTest {
protected:
    CoursePicturesTest() {
        // The pictures are named in the constructor, before a test calls play().
        backend.courses[0]["ui"].update({{"PLAYER_BACK", "https://pictures.test/left.png"},
                                         {"FRET_BACK", "https://pictures.test/right.png"},
                                         {"PLAYER_SOUNDHOLE", "https://pictures.test/hole.png"}});
    }
};

TEST_F(CoursePicturesTest, TheyTakeThePlaceOfTheThemes) {
    play("2000 1{0}");
    EXPECT_EQ(only("custom_ui_left_bg"), stage.find<PlayerLeftCanvas>()->stageBounds());
    EXPECT_EQ(drawn("custom_ui_right_bg").back(), stage.find<PlayerRightCanvas>()->stageBounds());
    // A course's own sound hole is drawn at 0.65 of 732, or 475.8, where the test below expects
    // 0.7, or 512.4.
    EXPECT_NEAR(only("custom_ui_sound_hole").height, 0.65 * 732, 0.01);
}

TEST_F(CoursePicturesTest, WhatCannotBeFetchedIsAsGoodAsNotNamed) {
    AppContext::setCustomTheme("");
    // Cut off before play(), so that the downloads fail while the lesson loads.
    backend.disconnect(TestBackend::PICTURES);
    play("2000 1{0}");
    EXPECT_NEAR(only("soundHole").height, 0.7 * 732, 0.01);
    // With its left edge at 832, the open right panel covers x = 900.
    EXPECT_EQ(stage.screenshot("lane-no-pictures").pixel(900, 100), 0xFFDCDCDC);
}

} // namespace
} // namespace fretzel::test
