#pragma once

#include "core/TuneObj.h"
#include "utils/FretzelEvents.h"

#include <array>

namespace fretzel::test {

/// The open strings in hertz, from the low E up.
inline constexpr std::array OPEN_STRINGS{82.41, 110.0, 146.83, 196.0, 246.94, 329.63};
/// The in-tune readings that a string takes.
inline constexpr int READINGS_TO_TUNE = 18;

/// Sends readings as the recognition engine would, but exact and with no time passing.
inline void sendReadings(double hz, int count = 1) {
    for (int i = 0; i < count; ++i)
        FretzelEvents::dispatcher().sendTunerObj.dispatch({TuneObj(hz)});
}

/// Keeps all that a signal sends.
template <typename Event>
class EventLog : public std::vector<Event> {
public:
    explicit EventLog(Signal<const Event&>& signal) {
        signal.connect(_owner, [this](const Event& event) { this->push_back(event); });
    }

private:
    Owner _owner;
};

} // namespace fretzel::test
