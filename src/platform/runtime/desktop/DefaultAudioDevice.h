#pragma once

#include <QAudioDevice>
#include <QList>

namespace fretzel {

/// The one of `devices`, all inputs or all outputs and at least one, that is the sound server's default now.
/// Qt 6.4 keeps naming the default that it found at the start, and would pass over headphones connected
/// since. This waits for the server, so call it on the audio thread.
[[nodiscard]] QAudioDevice defaultAmong(const QList<QAudioDevice>& devices);

} // namespace fretzel
