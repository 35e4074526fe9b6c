#pragma once

#include "core/Consts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace fretzel {

class GRPElement;

/// The pitch-class profile of one analysed frame: how strongly each of the twelve note names sounds between
/// 40 Hz and 1400 Hz. A bin counts with the product of its first four harmonics, which favours the note that
/// was played over its overtones. A profile never changes and never allocates.
class PCP {
public:
    /// Note names in upper case, strongest first; a view into the profile.
    using Names = std::span<const std::string_view>;

    /// `freqs` gives the frequency of each bin in the lower half of the transformed frame `re`, `im`.
    PCP(std::span<const double> freqs, std::span<const double> re, std::span<const double> im);

    /// Has the next profile measure the bin spacing anew.
    static void reset();

    /// Whether the ring of `ringing`'s strings can pass for `element`: every pitch that `element` asks for is
    /// one of `ringing`'s, whichever string plays it, or an octave above or below one of them. A bin counts
    /// with the product of its harmonics, so a ring can show the note an octave below its own (A3's ring was
    /// heard as A2), and a string with a weak fundamental the note an octave above. A single low E can also
    /// pass for the ring of E4, whose octave below is the bin that the matcher takes for the low E. Notes of
    /// one name further apart cannot: the ring of G4 does not pass for G2.
    [[nodiscard]] static bool ringCanPassFor(const GRPElement& ringing, const GRPElement& element);

    /// The names of the `count` strongest classes, whatever their frequencies.
    [[nodiscard]] Names strongest(std::size_t count) const {
        return Names(_names).first(std::min(count, _names.size()));
    }

    /// The frequency of the strongest bin in Hz when one class clearly dominates, else -1.
    [[nodiscard]] double getMaxTuneFreq() const;

    /// The names of the `numOfNotes` strongest classes when their frequencies agree with the element's
    /// strings and frets, else no names. On agreement it writes how well they agree into the element's feel.
    [[nodiscard]] Names getMaxNotes(std::size_t numOfNotes, GRPElement& grpElem) const;
    /// The name of the single note of `grpElem` when it is the second strongest class, beneath `ringing`, and
    /// clearly leads the rest and agrees with the element's string and fret; else no names. A note plucked
    /// while a louder one rings on may show only beneath that ring. On agreement it writes how well they
    /// agree into the element's feel.
    [[nodiscard]] Names getNoteBeneath(std::string_view ringing, GRPElement& grpElem) const;

private:
    struct PitchClass {
        int buck = 0;
        double val = 0;
        /// The frequency of the class's strongest bin; none while the class is silent.
        std::optional<double> maxFreq;
    };

    void exctractData(std::span<const double> freqs, std::span<const double> re, std::span<const double> im);
    void sortClasses();
    [[nodiscard]] Names createMaxNotesArray(std::size_t numOfNotes) const;
    [[nodiscard]] std::optional<double> noteFeel(const GRPElement& element, std::size_t rank = 0) const;
    [[nodiscard]] std::optional<double> chordFeel(const GRPElement& element, std::size_t numOfNotes) const;
    [[nodiscard]] std::optional<double> isInMaxFreqs(double expected, std::size_t numOfNotes) const;

    /// The bin spacing in Hz, the unit of the tolerances.
    static inline std::optional<double> _noteDelta;

    /// Strongest first; of equal classes the higher one.
    std::array<PitchClass, Consts::PITCH_CLASSES> _classes;
    std::array<std::string_view, Consts::PITCH_CLASSES> _names;
    double _maxFreq = 0;
};

} // namespace fretzel
