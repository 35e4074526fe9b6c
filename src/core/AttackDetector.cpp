#include "core/AttackDetector.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace fretzel {
namespace {

constexpr std::size_t HALF = AttackDetector::FRAME / 2;
/// The bins heard, from 1 up to a quarter of the sample rate.
constexpr std::size_t BINS = AttackDetector::FRAME / 4;
/// How strongly small magnitudes are lifted before they are compared: about the level of a soft string's
/// partials at the microphone's neutral gain.
constexpr double COMPRESSION = 10;
/// The frames whose median flux is the ring's own unrest, about 186 ms at 44.1 kHz.
constexpr std::size_t MEDIAN_FRAMES = 16;
constexpr double OVER_MEDIAN = 2;
constexpr double MARGIN = 4;
/// The share of a frame's power that must be new for a sound that stays, and the frames after the start
/// that may show it: less than the softest thumb under a chord brings.
constexpr double NEW_SHARE = 0.1;
constexpr std::size_t FRAMES_TO_STAY = 1;
/// A string struck sounds a whole series of partials at once, and the noise of the pluck between them; the
/// band's bass or kick drum that leaks into the microphone under a ring raises a bin or two. So new power
/// counts only where, in one of the frames that may show it, this many bins at least double theirs, each
/// within 40 dB of that frame's loudest bin.
constexpr std::size_t RISING_BINS = 8;
constexpr double RISE = 2;
constexpr double HEARD_BELOW_LOUDEST = 1e-4;
/// A string struck again into its own ring brings little new power, but its partials start afresh, where
/// a ring's keep their pace. So a sound also stays when the power by which a frame strays from what the
/// frames before foretold is at least this share of its power and the previous frame's together, and that
/// share rose to some times what it was in the two frames that end by the start: a ring of low strings,
/// whose partials share bins, is never foretold well.
constexpr double UNFORETOLD_SHARE = 0.2;
constexpr double UNFORETOLD_RISE = 3;
/// An up-stroke strikes the ringing high strings first, which at first damps their ring about as much as it
/// adds: its frame may pass the bound with a sound that does not stay, and the new sound shows a frame or two
/// later, as the strings below join in.
constexpr std::uint64_t LATE_STRUM_FRAMES = 2;
/// A slow strum brings a string or so to each frame and may pass the bound in no frame, nor in any two. Its
/// frames, each past half the bound, add up their flux for as long as this, about 93 ms at 44.1 kHz; and as
/// the unrest of a ring can also go on for a few frames, their sound stays only where it raises as many bins
/// again as a single pluck's must, which a strum's many strings do.
constexpr std::uint64_t RUN_FRAMES = 8;
constexpr std::size_t RUN_RISING_BINS = 2 * RISING_BINS;
/// A pluck's sound keeps changing for a while after it starts; so does a strum, string after string.
constexpr double REFRACTORY_S = 0.125;

/// The natural logarithm of `y` ≥ 1, within 2e-5 and many times quicker than the library's: y = m 2^e with m
/// in [1, 2), and ln m = 2 atanh((m - 1) / (m + 1)) by its series, whose argument stays below a third.
double quickLog(double y) {
    constexpr std::uint64_t MANTISSA = (std::uint64_t{1} << 52) - 1;
    constexpr std::uint64_t ONE = std::uint64_t{1023} << 52;
    const auto bits = std::bit_cast<std::uint64_t>(y);
    const auto exponent = static_cast<double>(static_cast<int>(bits >> 52) - 1023);
    const double m = std::bit_cast<double>((bits & MANTISSA) | ONE);
    const double t = (m - 1) / (m + 1);
    const double t2 = t * t;
    const double series = t * (2 + t2 * (2.0 / 3 + t2 * (2.0 / 5 + t2 * (2.0 / 7))));
    return exponent * std::numbers::ln2 + series;
}

} // namespace

AttackDetector::AttackDetector(double sampleRate)
    : _frame(FRAME),
      _sampleRate(sampleRate),
      _refractoryFrames(static_cast<std::uint64_t>(REFRACTORY_S * sampleRate / HOP)),
      _window(FRAME),
      _re(HALF),
      _im(HALF),
      _twiddleRe(BINS),
      _twiddleIm(BINS),
      _newest{std::vector<double>(BINS), std::vector<double>(BINS), std::vector<double>(BINS),
              std::vector<double>(BINS), std::vector<double>(BINS)},
      _previous(_newest),
      _beforePrevious(_newest),
      _fluxes(MEDIAN_FRAMES),
      _sorted(MEDIAN_FRAMES) {
    static_assert(FRAMES_TO_STAY + 1 <= std::tuple_size_v<decltype(_candidates)>);
    _fft.init(static_cast<unsigned>(std::countr_zero(HALF)));
    for (std::size_t i = 0; i < FRAME; ++i)
        _window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / FRAME);
    for (std::size_t k = 0; k < BINS; ++k) {
        _twiddleRe[k] = std::cos(2 * std::numbers::pi * double(k) / FRAME);
        _twiddleIm[k] = -std::sin(2 * std::numbers::pi * double(k) / FRAME);
    }
    for (Candidate& candidate : _candidates)
        candidate.before.resize(BINS);
}

void AttackDetector::append(std::span<const float> samples) {
    for (const float sample : samples) {
        _frame[HOP + _filled] = std::isfinite(sample) ? sample : 0;
        ++_position;
        if (++_filled == HOP)
            endFrame();
    }
}

void AttackDetector::endFrame() {
    std::swap(_beforePrevious, _previous);
    std::swap(_previous, _newest);
    const double flux = transform();
    for (std::size_t i = 0; i < _candidateCount; ++i) {
        Candidate& candidate = _candidates[(_firstCandidate + i) % _candidates.size()];
        candidate.bestNewShare = std::max(candidate.bestNewShare, newShare(candidate.before));
        candidate.bestUnforetold = std::max(candidate.bestUnforetold, _unforetold[0]);
        candidate.mostRisingBins = std::max(candidate.mostRisingBins, risingBins(candidate.before));
        ++candidate.framesAfter;
    }
    const double median = fluxMedian(flux);
    const double bound = OVER_MEDIAN * median + MARGIN;
    const bool passesHalf = flux > bound / 2 && flux <= bound;
    // A pluck that falls between two frames spreads its flux over both: the frame before waits for this
    // one's, and gives way to this one if it passes the bound alone. Where the two together fall short and
    // this one passes half the bound too, a slow strum may go on: this frame carries their run on.
    std::optional<Run> run;
    if (_candidateCount > 0) {
        Candidate& newest = _candidates[(_firstCandidate + _candidateCount - 1) % _candidates.size()];
        if (newest.pairBound) {
            if (flux > bound || newest.flux + flux <= *newest.pairBound || (newest.isRun && !passesHalf)) {
                --_candidateCount;
                if (passesHalf && _frames - newest.frame < RUN_FRAMES)
                    run = Run{newest.frame, newest.start, newest.flux};
            } else {
                newest.pairBound.reset();
            }
        }
    }
    if (flux > bound) {
        addCandidate(flux, std::nullopt).risesAlone = !_previousPassed;
    } else if (passesHalf) {
        Candidate& candidate = addCandidate(flux, OVER_MEDIAN * 2 * median + MARGIN);
        // With no candidate before it, it may hold a late stroke's sound; else it may carry a run on.
        if (!(_candidateCount == 1 && takesLateStroke(candidate)) && run) {
            candidate.startsWith(*run);
            candidate.flux += run->flux;
            candidate.isRun = true;
        }
    }
    _previousPassed = flux > bound;
    decide();
    ++_frames;
    std::copy(_frame.begin() + HOP, _frame.end(), _frame.begin());
    _filled = 0;
}

double AttackDetector::transform() {
    for (std::size_t n = 0; n < HALF; ++n) {
        _re[n] = _frame[2 * n] * _window[2 * n];
        _im[n] = _frame[2 * n + 1] * _window[2 * n + 1];
    }
    _fft.run(_re, _im);
    double flux = 0;
    double unforetold = 0;
    double heard = 0;
    double loudest = 0;
    for (std::size_t k = 1; k < BINS; ++k) {
        // The transforms of the even and the odd samples, from the bin and its mirror.
        const double evenRe = (_re[k] + _re[HALF - k]) / 2;
        const double evenIm = (_im[k] - _im[HALF - k]) / 2;
        const double oddRe = (_im[k] + _im[HALF - k]) / 2;
        const double oddIm = (_re[HALF - k] - _re[k]) / 2;
        const double re = evenRe + _twiddleRe[k] * oddRe - _twiddleIm[k] * oddIm;
        const double im = evenIm + _twiddleRe[k] * oddIm + _twiddleIm[k] * oddRe;
        _newest.re[k] = re;
        _newest.im[k] = im;
        _newest.powers[k] = re * re + im * im;
        loudest = std::max(loudest, _newest.powers[k]);
        _newest.amplitudes[k] = std::sqrt(_newest.powers[k]);
        _newest.magnitudes[k] = quickLog(1 + COMPRESSION * _newest.amplitudes[k]);
        flux += std::max(0.0, _newest.magnitudes[k] -
                                  std::max(_previous.magnitudes[k], _beforePrevious.magnitudes[k]));
        // A ring goes on as the frame before, turned as far again as from the frame before that one: by the
        // frame before times the conjugate of the one before it, over their lengths. A bin that was silent
        // is foretold to stay as it is.
        const double length = _previous.amplitudes[k] * _beforePrevious.amplitudes[k];
        const double inverse = length > 0 ? 1 / length : 0;
        const double turnRe =
            length > 0 ? (_previous.re[k] * _beforePrevious.re[k] + _previous.im[k] * _beforePrevious.im[k]) *
                             inverse
                       : 1;
        const double turnIm =
            (_previous.im[k] * _beforePrevious.re[k] - _previous.re[k] * _beforePrevious.im[k]) * inverse;
        const double missRe = re - (_previous.re[k] * turnRe - _previous.im[k] * turnIm);
        const double missIm = im - (_previous.re[k] * turnIm + _previous.im[k] * turnRe);
        unforetold += missRe * missRe + missIm * missIm;
        heard += _newest.powers[k] + _previous.powers[k];
    }
    _newest.loudest = loudest;
    _unforetold = {heard > 0 ? unforetold / heard : 0, _unforetold[0], _unforetold[1], _unforetold[2]};
    return flux;
}

std::size_t AttackDetector::risingBins(const std::vector<double>& before) const {
    const double heard = HEARD_BELOW_LOUDEST * _newest.loudest;
    std::size_t rising = 0;
    for (std::size_t k = 1; k < BINS; ++k)
        rising += _newest.powers[k] > RISE * before[k] && _newest.powers[k] > heard;
    return rising;
}

double AttackDetector::newShare(const std::vector<double>& before) const {
    double power = 0;
    double newPower = 0;
    for (std::size_t k = 1; k < BINS; ++k) {
        power += _newest.powers[k];
        newPower += std::max(0.0, _newest.powers[k] - before[k]);
    }
    return power > 0 ? newPower / power : 0;
}

AttackDetector::Candidate& AttackDetector::addCandidate(double flux, std::optional<double> pairBound) {
    // One candidate for each frame, and the oldest is decided by now: the ring never overflows.
    Candidate& candidate = _candidates[(_firstCandidate + _candidateCount++) % _candidates.size()];
    candidate.frame = _frames;
    candidate.start = _position - std::min<std::uint64_t>(_position, FRAME);
    for (std::size_t k = 0; k < BINS; ++k)
        candidate.before[k] = std::max(_previous.powers[k], _beforePrevious.powers[k]);
    candidate.bestNewShare = newShare(candidate.before);
    candidate.mostRisingBins = risingBins(candidate.before);
    // The frame just before shares half of this one's samples.
    candidate.unforetoldBefore = std::max(_unforetold[2], _unforetold[3]);
    candidate.bestUnforetold = _unforetold[0];
    candidate.framesAfter = 0;
    candidate.flux = flux;
    candidate.pairBound = pairBound;
    candidate.risesAlone = false;
    candidate.isRun = false;
    return candidate;
}

void AttackDetector::decide() {
    while (_candidateCount > 0) {
        const Candidate& candidate = _candidates[_firstCandidate];
        if (candidate.pairBound)
            return;
        const bool isStillSounding =
            _lastAttackFrame && candidate.frame <= *_lastAttackFrame + _refractoryFrames;
        const std::size_t risingBinsToStay = candidate.isRun ? RUN_RISING_BINS : RISING_BINS;
        const bool stays =
            (candidate.bestNewShare >= NEW_SHARE && candidate.mostRisingBins >= risingBinsToStay) ||
            (candidate.bestUnforetold >= UNFORETOLD_SHARE &&
             candidate.bestUnforetold >= UNFORETOLD_RISE * candidate.unforetoldBefore);
        if (!isStillSounding && !stays && candidate.framesAfter < FRAMES_TO_STAY)
            return;
        if (!isStillSounding && stays) {
            _previousAttack = _lastAttack;
            _lastAttack = candidate.start;
            _lastAttackFrame = candidate.frame;
        } else if (!isStillSounding && candidate.risesAlone) {
            _unstayed = Run{candidate.frame, candidate.start, candidate.flux};
        }
        _firstCandidate = (_firstCandidate + 1) % _candidates.size();
        --_candidateCount;
        // The frame just after it may already hold the stroke's sound that shows late.
        if (_candidateCount > 0)
            takesLateStroke(_candidates[_firstCandidate]);
    }
}

bool AttackDetector::takesLateStroke(Candidate& candidate) {
    if (!_unstayed || !candidate.pairBound || candidate.isRun ||
        candidate.frame - _unstayed->frame > LATE_STRUM_FRAMES)
        return false;
    candidate.pairBound.reset();
    candidate.startsWith(*_unstayed);
    _unstayed.reset();
    return true;
}

double AttackDetector::fluxMedian(double flux) {
    std::ranges::copy(_fluxes, _sorted.begin());
    const auto middle = _sorted.begin() + MEDIAN_FRAMES / 2;
    std::ranges::nth_element(_sorted, middle);
    // The median of an even count is the mean of its two middle values.
    const double median = (*middle + *std::ranges::max_element(_sorted.begin(), middle)) / 2;
    _newestFlux = (_newestFlux + 1) % _fluxes.size();
    _fluxes[_newestFlux] = flux;
    return median;
}

} // namespace fretzel
