/*
 * Feeds GRPModel notation as text and checks the elements it builds: times, frets, fingerings,
 * chord names and tuning. The fixture is at once the owner and the note lane that the model
 * reports to, so the tests can see when a build asks for more room. Each build replaces the
 * elements of the one before, and tests with a table of cases reuse one model, so they also show
 * that nothing carries over.
 */
#include "model/GRPModel.h"

#include "context/AppContext.h"
#include "game/TargetZone.h"
#include "model/UserTrack.h"
#include "utils/FretzelEvents.h"

#include <gmock/gmock.h>

#include <random>

namespace fretzel::test {
namespace {

using namespace testing;

constexpr int X = NOT_PLAYED;

class GRPModelTest : public Test, protected Owner, protected INoteLane {
protected:
    // The reference is to the model's own list, so what it shows changes with the next build.
    const GRPModel::Elements& build(std::string_view text) {
        model.initGRPModel(text);
        return model.getGRPData();
    }

    /// The elements as "time string fret", such as "1000 E3 A2,2000 e0,".
    std::string read(std::string_view text) {
        std::string summary;
        int index = 0;
        for (const auto& element : build(text)) {
            // Indices run on without gaps even where pieces were skipped: in the first case below,
            // the element at 2000 has index 1 although two pieces before it were dropped.
            EXPECT_EQ(element->getElementIndex(), index++);
            summary += std::to_string(element->getTimestamp());
            for (const auto& [string, fret] : element->getInstPos())
                summary += ' ' + std::string(string) + std::to_string(fret);
            summary += ',';
        }
        return summary;
    }

    // A lane on which notes crowd below 130 ms.
    [[nodiscard]] double msToPxRatio() const override { return 4; }
    [[nodiscard]] int bubbleRadius() const override { return 25; }
    // Keeps the factor without applying it, so the ratio stays at 4 for each build.
    void updateViewtime(double factor) override { factors.push_back(factor); }

    GRPModel model;
    std::vector<double> factors;
};

TEST_F(GRPModelTest, ReadsPiecesLenientlyAndSkipsTheUnreadable) {
    // A piece without a playable note yields no element. Only the part between the first and the
    // second "$" is read. An unreadable time or fret counts as 0, and "+12.9ms" as 12, but a
    // string outside 1 to 6 or a doubled space between notes drops the whole piece. Huge numbers
    // stop at a thousand million either way instead of overflowing.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"1000 6{3} 5{2}:1500 m:1600 M:: \n:2000 1{0}", "1000 E3 A2,2000 e0,"},
        {"name:E,B$5 2{1}$6 2{2}", "5 B1,"},
        {"2{3}", "0 B3,"},
        {"\n+12.9ms  3{2} \n:-40 4{12}:soon 5{x}", "12 G2,-40 D12,0 A0,"},
        {" 1000 1{0}:1 1{0}  2{0}:2 1:3 0{1}:4 7{1}:5 {1}:6 :7 1{7}", "7 e7,"},
        {"1 2{1} |I 3{0}:2 2{1} |I 3{0} P:3 |I 2{1}:4 2{1} | 3{0} x|", "4 B1 G0,"},
        {"99999999999999999999 1{99999999999}:-99999999999 6{-7}", "1000000000 e1000000000,-1000000000 E-7,"},
    };
    for (const auto& [text, elements] : cases)
        EXPECT_EQ(read(text), elements) << text;
}

TEST_F(GRPModelTest, EachBuildHasItsOwnTuning) {
    build("name:E,B,G,D,A,D:more$1 1{0}");
    EXPECT_THAT(model.getTuning(), Optional(ElementsAre("E", "B", "G", "D", "A", "D")));
    // The first of these builds follows one with a tuning, which must not linger.
    for (const char* text : {"1 1{0}", "name$1 1{0}"}) {
        EXPECT_EQ(build(text).size(), 1);
        EXPECT_FALSE(model.getTuning()) << text;
    }
}

TEST_F(GRPModelTest, AnElementKnowsItsFretsNotesAndConfiguration) {
    const auto& elements = build("1 6{0} 5{1} 1{0}:2 2{1} lead|i,p,up,400|no 3{2} |m,,down 4{0} |,I,Down,-9:"
                                 "3 2{1} |I,P,up 3{0} |");
    const GRPElement& plain = *elements.at(0);
    EXPECT_TRUE(plain.isChord());
    // Positions run from string 6 to string 1, so 5{1} lands at index 1 and 1{0} at index 5.
    EXPECT_EQ(plain.getPosition(), (StringPosition{0, 1, X, X, X, 0}));
    // Three strings sound but only two names come out, as both E strings share one; "BB" is B
    // flat.
    EXPECT_THAT(plain.getNotes(), UnorderedElementsAre("E", "BB"));
    EXPECT_FALSE(plain.getLowestLeftHandFingering());
    EXPECT_EQ(plain.getMaxSustian(), 0);

    const GRPElement& configured = *elements.at(1);
    EXPECT_EQ(configured.getLeftHandFingering(1), "I");
    EXPECT_EQ(configured.getRightHandFingering(1), "P");
    EXPECT_FALSE(configured.getRightHandFingering(2));
    EXPECT_FALSE(configured.getLeftHandFingering(6));
    // The lowest string, 4, names no left-hand finger, so the one on string 3 is given.
    EXPECT_EQ(configured.getLowestLeftHandFingering(), "m");
    EXPECT_EQ(configured.pickStroke(), "Down");
    EXPECT_EQ(configured.getSustain(1), 400);
    EXPECT_EQ(configured.getSustain(3), 0);
    EXPECT_EQ(configured.getMaxSustian(), 400);

    // A stroke on the first note alone, such as the "up" here, does not give the element one.
    EXPECT_FALSE(elements.at(2)->pickStroke());
}

TEST_F(GRPModelTest, TheTracksOffsetAndTempoMoveTimesButNotSustains) {
    // The offset is added before the tempo scales the time: (1000 + 250) * 100 / 50 = 2500.
    // Fractions are cut towards zero, so 1333.3 becomes 1333 and -1333.3 becomes -1333. A tempo of
    // zero or below leaves the time as it is, and an overflowing result stops at the limit.
    const struct {
        double offset;
        int tempo;
        int time;
    } cases[] = {{250, 50, 2500}, {0, 75, 1333},  {-2000, 75, -1333},
                 {0, 0, 1000},    {0, -50, 1000}, {1e308, 1, 1'000'000'000}};
    for (const auto& [offset, tempo, time] : cases) {
        AppContext::setTrack(std::make_shared<UserTrack>(Json{{"offset", offset}}));
        AppContext::track()->setTempo(tempo);
        const auto element = build("1000 1{0} |,,,400").at(0);
        EXPECT_EQ(element->getTimestamp(), time);
        EXPECT_EQ(element->getSustain(0), 400);
    }
}

TEST_F(GRPModelTest, TheFirstElementOfAFingeringGroupCarriesTheGroupsName) {
    // An "m" splits a group although it yields no element itself, whereas an unreadable piece does
    // not. A string that changes its fret from one element to the next also starts a new group, as
    // string 5 does when it goes from 2 to 0 between E5 and Am.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"0 m:1 5{3}:2 4{2}:3 3{0}:4 2{1}:5 1{0}", {"C", "", "", "", ""}},
        {"1 6{0}:2 m:3 5{2}", {"", ""}},
        {"1 6{0}:2 unreadable:3 5{2}", {"E5", ""}},
        {"1 6{0} 5{2}:2 1{7}", {"", ""}},
        {"1 6{0} 5{2}:2 5{0} 4{2}:3 3{2} 2{1} 1{0}", {"E5", "Am", "Am"}},
        // Only neighbours are compared, and the earlier fret stays in the group.
        {"1 6{0}:2 5{2}:3 6{3}", {"E5", "", ""}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> labels;
        for (const auto& element : build(text))
            labels.push_back(element->getChordLabel());
        EXPECT_EQ(labels, expected) << text;
    }

    // String 4 moves from fret 2 to 3 at the last element, so the first three share one shape and
    // the last, alone in its group, has none.
    const auto& elements = build("1 6{0}:2 5{2}:3 4{2}:4 4{3}");
    EXPECT_EQ(elements[0]->getFingerPos(), (StringPosition{0, 2, 2, X, X, X}));
    EXPECT_EQ(elements[1]->getFingerPos(), elements[0]->getFingerPos());
    EXPECT_FALSE(elements[3]->getFingerPos());
}

TEST_F(GRPModelTest, AsksALivingLaneForRoomWhenNotesCrowd) {
    // The factor is the gap divided by the 130 ms needed, so 65 ms gives 0.5 and two notes at once
    // give 0. A gap of exactly 130 asks for nothing. Time zero counts as a neighbour, which is why
    // a single note at 65 is already too close, and muted pieces in between do not count.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"1000 1{0}:1130 1{0}", {}},
        {"1000 1{0}:1010 m:1065 1{0}", {0.5}},
        {"1100 1{0}", {}},
        {"65 1{0}", {0.5}},
        {"1065 1{0}:1000 1{0}", {0.5}},
        {"500 1{0}:500 2{0}", {0}},
        {"0 1{0}:-1 1{0}:64 1{0}", {0.5}},
    };
    model.setNoteLane(this, *this);
    for (const auto& [text, expected] : cases) {
        build(text);
        // The exchange also empties the list for the next case.
        EXPECT_EQ(std::exchange(factors, {}), expected) << text;
    }
    // Ends the registration made under this owner; the same text that gave 0.5 above must now
    // leave the lane alone.
    cancelAll();
    build("65 1{0}");
    EXPECT_THAT(factors, IsEmpty());
}

TEST_F(GRPModelTest, ABuildClearsTheZoneAndAnnouncesItsEnd) {
    std::vector<std::size_t> sizesAtEnd;
    FretzelEvents::dispatcher().grpModuleBuildEnd.connect(
        this, [&] { sizesAtEnd.push_back(model.getGRPData().size()); });
    // The zone now holds an element of the first build, and the empty build has to remove it, or
    // the zone would name an element the model no longer has.
    TargetZone::add(*build("1 1{0}").at(0));
    build("");
    EXPECT_THAT(TargetZone::getTargetElemIds(), IsEmpty());
    // The sizes show that the signal comes after the new elements are in place, and for an empty
    // build too.
    EXPECT_THAT(sizesAtEnd, ElementsAre(1, 0));
}

TEST_F(GRPModelTest, SurvivesAnyJumbleOfItsOwnSyntax) {
    // 4294967297 is one more than 32 bits can count, so a parser that wrapped would take it for 1.
    // The "\xff" is never valid UTF-8.
    constexpr std::array FRAGMENTS{"1{0}", "6{", "}", " ",          " ", ":",    ":", "|",
                                   ",",    "m",  "-", "4294967297", "3", "\xff", "$"};
    model.setNoteLane(this, *this);
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(1);
    std::size_t elementsRead = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        while (text.size() < 60)
            text += FRAGMENTS[random() % FRAGMENTS.size()];
        for (const auto& element : build(text)) {
            ASSERT_FALSE(element->getNotes().empty()) << text;
            ++elementsRead;
        }
    }
    // Guards against a run in which next to nothing was readable and the checks in the loop proved
    // nothing.
    EXPECT_GT(elementsRead, 100);
    EXPECT_THAT(factors, Each(AllOf(Ge(0), Lt(1))));
}

} // namespace
} // namespace fretzel::test
