/*
 * Turns a spectrum into twelve pitch-class strengths and matches them against the strings and
 * frets of a lesson element. The constructor adds up harmonic products per class, then sorts the
 * classes, so that the queries find the strongest in front. Matching first picks the strongest
 * classes, then compares their frequencies with the expected ones, and sets the element's feel
 * only on agreement. Tolerances are counted in bins, whose spacing all profiles share until it is
 * reset.
 */
#include "core/PCP.h"

#include "chords/ChordFactory.h"
#include "model/GRPElement.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace fretzel {
namespace {

constexpr double LOWEST_HZ = 40;
constexpr double HIGHEST_HZ = 1400;
constexpr std::size_t HARMONICS = 4;

/// By what factor the strongest class must lead the second.
constexpr double TUNER_LEAD = 2;
constexpr double NOTE_LEAD = 1.5;

// In bins: at a spacing of 5.4 Hz a single note may be off by 5.4 Hz and a chord's note by about
// 6.5 Hz.
constexpr double NOTE_TOLERANCE_BINS = 1;
constexpr double CHORD_TOLERANCE_BINS = 1.2;

/// Small microphones barely hear the open low E, so the bin of its octave counts as the note itself.
constexpr double LOW_E_HZ = 82.41;
constexpr double LOW_E_OCTAVE_WHOLE_HZ = 166;

// Rounds to the nearest semitone above C0 and drops the octave: 82.41 Hz lies 29 semitones below
// A4, so 57 - 29 = 28, and 28 % 12 = 4 is E.
int pitchClassOf(double hz) {
    const double semitones = Consts::A4_INDEX + Consts::PITCH_CLASSES * std::log2(hz / Consts::A4_HZ);
    return static_cast<int>(std::abs(semitones) + 0.5) % Consts::PITCH_CLASSES;
}

// Reads up to index 4 × bin, which the caller must keep inside the spectrum. One missing harmonic
// pulls the whole product towards 0.
double harmonicProduct(std::span<const double> re, std::span<const double> im, std::size_t bin) {
    double product = 1;
    for (std::size_t i = bin; i <= HARMONICS * bin; i += bin)
        product *= std::sqrt(re[i] * re[i] + im[i] * im[i]);
    return product;
}

double frequencyOf(const InstPos& pair) {
    return ChordFactory::getNotePosFreq(pair.stringName, pair.fret);
}

/// Far below a semitone, which is 6 %: the same pitch on another string differs only by rounding.
constexpr double SAME_PITCH = 0.01;

bool isSamePitch(double a, double b) {
    return std::abs(a - b) <= SAME_PITCH * b;
}

/// Whether a ring at `ringHz` can show as `hz` in the profile, alone or among other notes.
bool canShowAs(double ringHz, double hz, bool isSingleNote) {
    if (isSamePitch(ringHz, hz) || isSamePitch(ringHz, 2 * hz) || isSamePitch(2 * ringHz, hz))
        return true;
    return isSingleNote && isSamePitch(hz, LOW_E_HZ) && isSamePitch(ringHz, 4 * LOW_E_HZ);
}

} // namespace

PCP::PCP(std::span<const double> freqs, std::span<const double> re, std::span<const double> im) {
    if (!_noteDelta)
        _noteDelta = freqs[1] - freqs[0];
    exctractData(freqs, re, im);
    sortClasses();
}

void PCP::reset() {
    _noteDelta.reset();
}

void PCP::exctractData(std::span<const double> freqs, std::span<const double> re,
                       std::span<const double> im) {
    std::array<double, Consts::PITCH_CLASSES> classBest{};
    // Starting at -1 lets even a silent frame set _maxFreq, while classBest starts at 0 so that a
    // silent class keeps no frequency.
    double best = -1;
    // A bin whose last harmonic lies beyond the spectrum has the product 0 and adds nothing.
    for (std::size_t bin = 1; HARMONICS * bin < re.size() / 2 && freqs[bin] <= HIGHEST_HZ; ++bin) {
        const double hz = freqs[bin];
        if (hz < LOWEST_HZ)
            continue;
        const int buck = pitchClassOf(hz);
        const double product = harmonicProduct(re, im, bin);
        _classes[buck].val += product;
        if (product > best) {
            best = product;
            _maxFreq = hz;
        }
        if (product > classBest[buck]) {
            classBest[buck] = product;
            _classes[buck].maxFreq = hz;
        }
    }
}

void PCP::sortClasses() {
    for (int buck = 0; buck < Consts::PITCH_CLASSES; ++buck)
        _classes[buck].buck = buck;
    std::ranges::sort(_classes, std::greater{}, [](const PitchClass& c) { return std::tie(c.val, c.buck); });
    std::ranges::transform(_classes, _names.begin(),
                           [](const PitchClass& c) { return Consts::UPPER_CASE_NOTES[c.buck]; });
}

bool PCP::ringCanPassFor(const GRPElement& ringing, const GRPElement& element) {
    const auto& rings = ringing.getInstPos();
    const bool isSingleNote = element.getInstPos().size() == 1;
    return std::ranges::all_of(element.getInstPos(), [&](const InstPos& wanted) {
        const double hz = frequencyOf(wanted);
        return std::ranges::any_of(
            rings, [&](const InstPos& ring) { return canShowAs(frequencyOf(ring), hz, isSingleNote); });
    });
}

double PCP::getMaxTuneFreq() const {
    // In silence both values are 0, the strict comparison fails and the result is -1.
    return _classes[0].val > TUNER_LEAD * _classes[1].val ? _maxFreq : -1;
}

PCP::Names PCP::getMaxNotes(std::size_t numOfNotes, GRPElement& grpElem) const {
    const Names names = createMaxNotesArray(numOfNotes);
    if (names.empty() || grpElem.getInstPos().empty())
        return {};
    const auto feel = numOfNotes == 1 ? noteFeel(grpElem) : chordFeel(grpElem, numOfNotes);
    if (!feel)
        return {};
    grpElem.setFeel(*feel);
    return names;
}

// A single note needs 1.5 times the strength of the second class: 3 against 2 passes, 2.9 does
// not. Silence passes too, as 0 < 0 is false, and noteFeel then rejects it for lack of a
// frequency.
PCP::Names PCP::createMaxNotesArray(std::size_t numOfNotes) const {
    if (numOfNotes > _names.size() || (numOfNotes == 1 && _classes[0].val < NOTE_LEAD * _classes[1].val))
        return {};
    return Names(_names).first(numOfNotes);
}

PCP::Names PCP::getNoteBeneath(std::string_view ringing, GRPElement& grpElem) const {
    // The ring itself takes first place, so the lead is measured between the second class and the
    // third.
    if (_names[0] != ringing || _classes[1].val < NOTE_LEAD * _classes[2].val ||
        grpElem.getNotes().size() != 1 || grpElem.getInstPos().size() != 1 ||
        _names[1] != grpElem.getNotes().front())
        return {};
    const auto feel = noteFeel(grpElem, 1);
    if (!feel)
        return {};
    grpElem.setFeel(*feel);
    return Names(_names).subspan(1, 1);
}

std::optional<double> PCP::noteFeel(const GRPElement& element, std::size_t rank) const {
    if (!_classes[rank].maxFreq)
        return std::nullopt;
    const double expected = frequencyOf(element.getInstPos().front());
    double heard = *_classes[rank].maxFreq;
    // A bin from 166 Hz up to, but not including, 167 Hz passes for the low E and then scores a
    // full 1.
    if (expected == LOW_E_HZ && std::trunc(heard) == LOW_E_OCTAVE_WHOLE_HZ)
        heard = LOW_E_HZ;
    // Hearing 108 Hz for 110 Hz at a spacing of 5.4 Hz gives 1 - 2 / 108, about 0.98.
    if (const double distance = std::abs(heard - expected);
        distance <= NOTE_TOLERANCE_BINS * _noteDelta.value_or(0))
        return 1 - distance / heard;
    return std::nullopt;
}

// Averages the closeness of the first numOfNotes positions that agree and ignores the others, so
// an element with more positions can still match. When fewer agree there is no feel.
std::optional<double> PCP::chordFeel(const GRPElement& element, std::size_t numOfNotes) const {
    double sum = 0;
    std::size_t count = 0;
    for (const InstPos& pair : element.getInstPos()) {
        if (const auto closeness = isInMaxFreqs(frequencyOf(pair), numOfNotes)) {
            sum += *closeness;
            if (++count == numOfNotes)
                return sum / static_cast<double>(count);
        }
    }
    return std::nullopt;
}

std::optional<double> PCP::isInMaxFreqs(double expected, std::size_t numOfNotes) const {
    // Takes the first agreeing class in order of strength, which need not be the closest.
    for (const PitchClass& candidate : std::span(_classes).first(numOfNotes)) {
        if (!candidate.maxFreq)
            continue;
        if (const double distance = std::abs(*candidate.maxFreq - expected);
            distance <= CHORD_TOLERANCE_BINS * _noteDelta.value_or(0))
            return 1 - distance / expected;
    }
    return std::nullopt;
}

} // namespace fretzel
