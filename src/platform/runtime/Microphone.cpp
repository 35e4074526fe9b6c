#include "platform/runtime/Microphone.h"

#include <algorithm>
#include <cmath>

namespace fretzel {
namespace {

constexpr std::size_t HIGH_RATE_EVENT_SIZE = 512;
constexpr std::size_t LOW_RATE_EVENT_SIZE = 256;
constexpr double FULL_SCALE = 100;
constexpr double SILENCE_TIMEOUT_SECONDS = 2;
/// The level rises at once and falls with this time constant, so that a meter does not flicker.
constexpr double LEVEL_RELEASE_SECONDS = 0.1;

} // namespace

void Microphone::listen(OwnerRef owner, SampleHandler handler) {
    _sampled.connect(std::move(owner), std::move(handler));
    startCapture();
}

void Microphone::setRate(int rate) {
    if (std::exchange(_rate, rate) == rate)
        return;
    _event.clear();
    if (hasListeners())
        startCapture();
}

void Microphone::setGain(double gain) {
    _gain = std::isnan(gain) ? UNITY_GAIN : std::clamp(gain, 0.0, FULL_SCALE);
}

void Microphone::process(std::span<const float> samples) {
    // A handler may change the rate, which makes the remaining samples useless.
    const int capturedRate = _rate;
    for (const float sample : samples) {
        if (_rate != capturedRate)
            return;
        // One sample that is no number would spoil every analysis until it had left the window.
        _event.push_back(std::isfinite(sample) ? sample * static_cast<float>(_gain / UNITY_GAIN) : 0);
        if (_event.size() == eventSize())
            finishEvent();
    }
}

void Microphone::resetSignal() {
    _event.clear();
    _activityLevel = 0;
    _holdLeft = 0;
}

std::size_t Microphone::eventSize() const {
    return _rate > LOW_RATE ? HIGH_RATE_EVENT_SIZE : LOW_RATE_EVENT_SIZE;
}

void Microphone::finishEvent() {
    const double seconds = static_cast<double>(_event.size()) / _rate;
    const auto [lowest, highest] = std::ranges::minmax(_event);
    const double level = std::min<double>(std::max(-lowest, highest), 1) * FULL_SCALE;
    _activityLevel = std::max(level, _activityLevel * std::exp(-seconds / LEVEL_RELEASE_SECONDS));
    _holdLeft = level > _silenceLevel ? SILENCE_TIMEOUT_SECONDS : _holdLeft - seconds;

    // The samples leave the member while handlers run, since these may reset it; its memory is kept.
    auto event = std::exchange(_event, {});
    if (_holdLeft > 0)
        _sampled.dispatch(event);
    event.clear();
    _event = std::move(event);
}

} // namespace fretzel
