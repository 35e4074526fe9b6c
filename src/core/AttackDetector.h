#pragma once

#include "core/FFT.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fretzel {

/// Tells where a string was struck anew, as against the ring of the sound before it. A ringing string only
/// loses strength, while a pluck brings partials that were not there a moment before, in whatever band its
/// string sounds: the thumb's bass under a chord that still rings as much as a bright pick on the high e.
///
/// So the detector follows the spectral flux. In frames of 1,024 samples, one every 512, through a Hann
/// window, it adds up how far each bin's compressed magnitude, log(1 + 10 |X|), rises above the higher of the
/// two frames before. The bins reach from the lowest above 0 Hz to a quarter of the sample rate: 43 Hz to
/// 11 kHz at 44.1 kHz.
///
/// A frame whose flux exceeds twice the median of the 16 frames before it, plus a margin, may start an
/// attack. A soft pluck that falls between two frames spreads its flux over both, and may pass in neither;
/// so a frame that passes half of that bound may also start one when the next frame does not, and the flux
/// of the two together exceeds four times the median, plus the margin.
///
/// The compressed flux hears a soft string as well as a loud one, and so it also hears the band that leaks
/// into the microphone 12 dB below the guitar. So the attack also needs a sound that stays, in that frame or
/// the one after it, in one of two ways.
///
/// At least 10 % of the power is new against the two frames before the start, and it is a string's: a string
/// struck raises a whole series of partials at once, and the noise of the pluck between them, where the
/// band's bass or kick drum under a ringing guitar raises a bin or two. So in one of those frames at least 8
/// bins within 40 dB of the loudest must double their power. The first frame holds a pluck only at its end,
/// where the window is low; a drum's click is gone by the next.
///
/// Or its partials start afresh. A string struck again into its own ring adds little new power, but where a
/// ring's partials go on at the pace of phase that the two frames before foretell, a new pluck's do not. So a
/// sound also stays when, in that frame or the next, the power by which the frame strays from its foretelling
/// is at least a fifth of its power and that of the frame before it together, and three times that share in
/// the two frames that end by the start: the frame just before it already holds half of its samples, and so
/// the first of the pluck when it falls late in a hop.
///
/// A strum spreads its flux over the frames it takes, string after string. An up-stroke strikes the ringing
/// high strings first, which damps their ring about as much as it adds: so where a frame passes the bound
/// and the one before did not, but its sound does not stay, a frame within the two after it that passes
/// half the bound, and whose own sound stays, starts the attack where the first began. (A drum's burst in
/// the band passes the bound over several frames.) A slow strum may pass the bound in no frame, nor
/// in any two: frames that each pass half of it, one after another, add up their flux for up to 8 frames,
/// and start an attack where their run began once the sum passes four times the median, plus the margin.
/// The unrest of a ring can also last a few frames, so a run's sound stays by new power only where twice as
/// many bins, 16, double theirs.
///
/// The attack is placed at the start of its first frame, and told with that frame or the next. A frame
/// within 125 ms of an attack is still that attack's sound.
///
/// It allocates when it is made and never afterwards.
class AttackDetector {
public:
    static constexpr std::size_t FRAME = 1024;
    static constexpr std::size_t HOP = FRAME / 2;

    /// Starts in silence, for samples taken at `sampleRate` Hz.
    explicit AttackDetector(double sampleRate);

    /// Hears samples. One that is not finite counts as silence.
    void append(std::span<const float> samples);

    /// The rate of the samples that it hears, in Hz.
    [[nodiscard]] double sampleRate() const { return _sampleRate; }
    /// How many samples it has heard since it was made.
    [[nodiscard]] std::uint64_t position() const { return _position; }
    /// Where the latest attack began, as a `position`: the first sample of the frame that showed it.
    [[nodiscard]] std::optional<std::uint64_t> lastAttack() const { return _lastAttack; }
    /// Where the attack before the latest began.
    [[nodiscard]] std::optional<std::uint64_t> previousAttack() const { return _previousAttack; }
    /// Whether an attack began after `position`.
    [[nodiscard]] bool hasAttackSince(std::uint64_t position) const {
        return _lastAttack && *_lastAttack > position;
    }

private:
    /// A frame's power, amplitude, compressed magnitude and value, by bin.
    struct Spectrum {
        std::vector<double> powers;
        std::vector<double> amplitudes;
        std::vector<double> magnitudes;
        std::vector<double> re;
        std::vector<double> im;
        /// The power of its loudest bin.
        double loudest = 0;
    };

    /// The frames that a sound began with, and their flux.
    struct Run {
        std::uint64_t frame = 0;
        std::uint64_t start = 0;
        double flux = 0;
    };

    /// A frame that may start an attack, while the frames after it tell whether its sound stays.
    struct Candidate {
        std::uint64_t frame = 0;
        std::uint64_t start = 0;
        /// The power of each bin in the two frames before it, the higher of the two.
        std::vector<double> before;
        double bestNewShare = 0;
        /// The most bins of one frame whose power doubled against `before`.
        std::size_t mostRisingBins = 0;
        /// The share of the power that the frames before did not foretell: the higher of the two frames that
        /// end by its start, and the highest since.
        double unforetoldBefore = 0;
        double bestUnforetold = 0;
        std::size_t framesAfter = 0;
        double flux = 0;
        /// While set, the candidate waits for the next frame: it starts an attack only if its flux and the
        /// next one's together pass this bound.
        std::optional<double> pairBound;
        /// Whether its flux passed the bound alone, and the frame before's did not.
        bool risesAlone = false;
        /// Whether it carries on a run of frames, each past half the bound, that began at `frame`.
        bool isRun = false;

        /// Makes the attack, if it is one, begin where `run` began.
        void startsWith(const Run& run) {
            frame = run.frame;
            start = run.start;
        }
    };

    void endFrame();
    /// Transforms the frame into the newest spectrum and the share that was not foretold, and
    /// returns its flux over the two frames before.
    [[nodiscard]] double transform();
    Candidate& addCandidate(double flux, std::optional<double> pairBound);
    /// Of the power now, the share that rises above `before`, bin by bin.
    [[nodiscard]] double newShare(const std::vector<double>& before) const;
    /// How many bins of the newest frame have at least twice their power in `before`, among those that are
    /// loud enough to be heard beside its loudest.
    [[nodiscard]] std::size_t risingBins(const std::vector<double>& before) const;
    /// Takes the candidates in order, as far as the frames heard so far decide them.
    void decide();
    /// Makes a frame past half the bound that waits for its pair, within `LATE_STRUM_FRAMES` of the frame
    /// remembered in `_unstayed`, the attack that began there, if its own sound stays; and forgets that
    /// frame. Returns whether it did.
    bool takesLateStroke(Candidate& candidate);
    /// The median flux of the frames before this one, whose `flux` then joins them.
    [[nodiscard]] double fluxMedian(double flux);

    /// The samples of the current frame, the oldest first; the second half fills as samples arrive.
    std::vector<double> _frame;
    std::size_t _filled = 0;
    std::uint64_t _position = 0;
    std::uint64_t _frames = 0;
    std::optional<std::uint64_t> _lastAttack;
    std::optional<std::uint64_t> _previousAttack;
    std::optional<std::uint64_t> _lastAttackFrame;
    /// The latest frame whose flux rose past the bound alone, outside an attack's sound, with a sound that
    /// did not stay.
    std::optional<Run> _unstayed;
    /// Whether the flux of the frame before passed its bound.
    bool _previousPassed = false;
    double _sampleRate;
    std::uint64_t _refractoryFrames;

    /// A real frame of 1,024 samples is transformed as 512 complex ones, the even samples real and the odd
    /// imaginary, and the two halves are then told apart with these twiddles.
    FFT _fft;
    std::vector<double> _window;
    std::vector<double> _re;
    std::vector<double> _im;
    std::vector<double> _twiddleRe;
    std::vector<double> _twiddleIm;
    /// The newest frame and the two before it.
    Spectrum _newest;
    Spectrum _previous;
    Spectrum _beforePrevious;
    /// The flux of the latest frames, the newest at `_newestFlux`, and room to take their median.
    std::vector<double> _fluxes;
    std::vector<double> _sorted;
    std::size_t _newestFlux = 0;
    /// Of the newest frame and the three before it, the share that was not foretold: the power that the frame
    /// strays from its foretelling by, over its power and that of the frame before it.
    std::array<double, 4> _unforetold{};
    /// The undecided candidates, oldest first from `_firstCandidate`: at most one for each frame that can
    /// still decide them, and room for the newest.
    std::array<Candidate, 3> _candidates;
    std::size_t _firstCandidate = 0;
    std::size_t _candidateCount = 0;
};

} // namespace fretzel
