#include "core/AttackDetector.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace fretzel {
namespace {

/// The frames before the newest that it must rise above: about 46 ms at 44.1 kHz.
constexpr std::size_t BEFORE = 4;
constexpr double RISE = 1.2;
/// How long the loudest frame sets the least that a ring before an attack counts.
constexpr double MEMORY_S = 2;
constexpr double SHARE_OF_LOUDEST = 0.02;
/// Power below this is silence, whatever its rise.
constexpr double SILENCE = 1e-9;

} // namespace

double AttackDetector::Section::run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = std::exchange(x1, x);
    y2 = std::exchange(y1, y);
    return y;
}

AttackDetector::AttackDetector(double sampleRate)
    : _powers(std::max<std::size_t>(BEFORE + 1, static_cast<std::size_t>(MEMORY_S * sampleRate / HOP))) {
    // Butterworth: two sections whose poles lie at 22.5 and 67.5 degrees off the imaginary axis.
    const double k = std::tan(std::numbers::pi * LOWEST_HZ / sampleRate);
    for (std::size_t i = 0; i < _highPass.size(); ++i) {
        const double q = 1 / (2 * std::cos(std::numbers::pi * (2.0 * double(i) + 1) / 8));
        const double norm = 1 / (1 + k / q + k * k);
        _highPass[i] = {.b0 = norm,
                        .b1 = -2 * norm,
                        .b2 = norm,
                        .a1 = 2 * (k * k - 1) * norm,
                        .a2 = (1 - k / q + k * k) * norm};
    }
}

void AttackDetector::append(std::span<const float> samples) {
    for (const float sample : samples) {
        double high = std::isfinite(sample) ? sample : 0;
        for (Section& section : _highPass)
            high = section.run(high);
        _hop += high * high;
        ++_position;
        if (++_filled == HOP)
            endFrame();
    }
}

void AttackDetector::endFrame() {
    const double power = (_previousHop + _hop) / FRAME;
    if (isAttack(power))
        _lastAttack = _position - std::min<std::uint64_t>(_position, FRAME);
    _newest = (_newest + 1) % _powers.size();
    _powers[_newest] = power;
    _previousHop = std::exchange(_hop, 0);
    _filled = 0;
}

bool AttackDetector::isAttack(double power) const {
    if (power < SILENCE)
        return false;
    double before = 0;
    for (std::size_t back = 0; back < BEFORE; ++back)
        before = std::max(before, _powers[(_newest + _powers.size() - back) % _powers.size()]);
    const double loudest = std::max(power, *std::ranges::max_element(_powers));
    return power > RISE * (before + SHARE_OF_LOUDEST * loudest);
}

} // namespace fretzel
