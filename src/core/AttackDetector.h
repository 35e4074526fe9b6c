#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fretzel {

/// Tells where a string was struck anew, as against the ring of the sound before it. A pluck brings a burst
/// of high partials that a ringing string soon loses, so the detector follows the power above 2 kHz (through
/// a fourth-order high-pass filter) in frames of 1,024 samples, one every 512. An attack is a frame whose
/// power there stands a fifth above that of the four frames before it, where those count at least a fiftieth
/// of the loudest frame of the last two seconds: a ring that has faded to almost nothing has no say. It
/// allocates when it is made and never afterwards.
class AttackDetector {
public:
    static constexpr std::size_t FRAME = 1024;
    static constexpr std::size_t HOP = FRAME / 2;
    static constexpr double LOWEST_HZ = 2000;

    /// Starts in silence, for samples taken at `sampleRate` Hz.
    explicit AttackDetector(double sampleRate);

    /// Hears samples. One that is not finite counts as silence.
    void append(std::span<const float> samples);

    /// How many samples it has heard since it was made.
    [[nodiscard]] std::uint64_t position() const { return _position; }
    /// Where the latest attack began, as a `position`: the first sample of the frame that showed it.
    [[nodiscard]] std::optional<std::uint64_t> lastAttack() const { return _lastAttack; }
    /// Whether an attack began after `position`.
    [[nodiscard]] bool hasAttackSince(std::uint64_t position) const {
        return _lastAttack && *_lastAttack > position;
    }

private:
    /// One second-order section of the filter, in direct form I.
    struct Section {
        double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double run(double x);
    };

    void endFrame();
    [[nodiscard]] bool isAttack(double power) const;

    std::array<Section, 2> _highPass;
    /// The power of the hop before the current one, and of the current one so far.
    double _previousHop = 0;
    double _hop = 0;
    std::size_t _filled = 0;
    std::uint64_t _position = 0;
    std::optional<std::uint64_t> _lastAttack;
    /// The high power of the frames of the last two seconds, the newest at `_newest`.
    std::vector<double> _powers;
    std::size_t _newest = 0;
};

} // namespace fretzel
