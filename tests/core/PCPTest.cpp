/*
 * Builds spectra by hand and checks the two answers that a profile gives: the tuner's single peak
 * in hertz, and the names of an element's notes, with the feel that is written to that element.
 * Both tests run through tables of cases, many of them on either side of a limit.
 */
#include "core/PCP.h"

#include "model/GRPElement.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

constexpr double GAME_BIN = 44100.0 / 8192;
constexpr double TUNER_BIN = 8000.0 / 16384;

/// Bins, each with the harmonic product that it is to have.
using Peaks = std::vector<std::pair<int, double>>;

// Harmonics two to four get the magnitude 1, so the product over the four bins is the given number
// as long as no two peaks share a bin. The minus sign and the change between re and im make sure
// that magnitudes count, not signs or one part alone.
PCP profile(const Peaks& peaks, double binWidth = GAME_BIN) {
    std::vector<double> freqs(4096);
    for (std::size_t bin = 0; bin < freqs.size(); ++bin)
        freqs[bin] = bin * binWidth;
    std::vector<double> re(8192);
    std::vector<double> im(8192);
    for (const auto& [bin, product] : peaks) {
        re[bin] = -product;
        im[2 * bin] = re[3 * bin] = im[4 * bin] = 1;
    }
    PCP::reset();
    return {freqs, re, im};
}

TEST(PCP, GivesTheTunerAPeakOnlyWhenOneClassDominates) {
    // A class is weighed by the sum of its bins, but the answer is the strongest single bin: bins
    // 223 to 226 add up to 8, more than twice the 3 of bin 169, and yet 169 is reported.
    const struct {
        const char* what;
        Peaks peaks;
        double hz;
    } cases[] = {
        {"silence", {}, -1},
        {"exactly twice the next", {{169, 2}, {225, 1}}, -1},
        {"more than twice", {{169, 2.01}, {225, 1}}, 169 * TUNER_BIN},
        {"equal bins", {{225, 1}, {226, 1}}, 225 * TUNER_BIN},
        {"strongest bin in a weaker class",
         {{223, 2}, {224, 2}, {225, 2}, {226, 2}, {169, 3}},
         169 * TUNER_BIN},
        {"below the band", {{81, 1}}, -1},
        {"lowest bin", {{82, 1}}, 82 * TUNER_BIN},
        {"highest bin with four harmonics", {{1023, 1}}, 1023 * TUNER_BIN},
        {"fourth harmonic beyond the spectrum", {{1024, 1}}, -1},
    };
    for (const auto& [what, peaks, hz] : cases)
        EXPECT_EQ(profile(peaks, TUNER_BIN).getMaxTuneFreq(), hz) << what;
}

TEST(PCP, FindsAnElementsNotesAndHowWellInTuneTheyAre) {
    constexpr double UNTOUCHED = -1;
    const Peaks cMajor{{24, 1}, {31, 3}, {36, 2}};
    // A single note's feel is relative to the bin: bin 20 is 107.67 Hz, so A at 110 Hz gives 1 -
    // 2.33 / 107.67 = 0.97832. A chord's is a mean relative to the notes: E, off by 2.07 / 164.81,
    // and A, off by 6.10 / 220, give 0.97985.
    const struct {
        const char* what;
        const char* element;
        Peaks peaks;
        std::vector<std::string_view> names = {};
        // A case that expects no names also expects the feel to stay as the test set it.
        double feel = UNTOUCHED;
    } cases[] = {
        {"a note", "5{0}", {{20, 1}}, {"A"}, 0.97832},
        {"a flat", "3{3}", {{43, 1}}, {"BB"}, 0.99310},
        {"over a bin off", "3{2}", {{42, 1}}},
        {"an octave up", "5{0}", {{41, 1}}},
        {"the low E by its octave", "6{0}", {{31, 1}}, {"E"}, 1},
        {"that octave itself", "4{2}", {{31, 1}}, {"E"}, 0.98758},
        {"leading by half", "5{0}", {{20, 1.5}, {31, 1}}, {"A"}, 0.97832},
        {"leading by less", "5{0}", {{20, 1.49}, {31, 1}}},
        {"a rival at the top of the band", "5{0}", {{20, 1}, {260, 1}}},
        {"a rival above the band", "5{0}", {{20, 1}, {261, 1}}, {"A"}, 0.97832},
        {"an octave pair goes by its first string", "5{0} 3{2}", {{41, 1}}},
        {"a fret without a frequency", "6{17}", {{41, 1}}},
        {"silence for a note", "5{0}", {}},
        {"silence for a chord", "5{3} 4{2} 3{0}", {}},
        {"a chord", "5{3} 4{2} 3{0}", cMajor, {"E", "G", "C"}, 0.98796},
        {"a chord with strings unheard", "6{3} 5{3} 4{2} 3{0} 1{20}", cMajor, {"E", "G", "C"}, 0.98796},
        {"a chord note pushed out", "5{3} 4{2} 3{0}", {{24, 1}, {31, 3}, {36, 2}, {41, 1.5}}},
        {"a chord allows 1.2 bins", "4{2} 3{2}", {{31, 2}, {42, 1}}, {"E", "A"}, 0.97985},
        {"two strings count on one class", "2{5} 1{0} 3{2}", {{61, 2}, {49, 1}}, {"E", "C"}, 0.99621},
    };
    for (const auto& [what, content, peaks, names, feel] : cases) {
        const auto element = GRPElement::create(0, content, 0);
        element->setFeel(UNTOUCHED);
        // The names come strongest first and need not belong to the element: the last case gets a
        // C from bin 49, though its strings play E, E and A.
        const PCP pcp = profile(peaks);
        EXPECT_THAT(pcp.getMaxNotes(element->getNotes().size(), *element), testing::ElementsAreArray(names))
            << what;
        EXPECT_NEAR(element->feel(), feel, 1e-5) << what;
    }
}

} // namespace
} // namespace fretzel::test
