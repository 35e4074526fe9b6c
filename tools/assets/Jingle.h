#pragma once

#include <QString>

namespace fretzel::assets {

/// Plays a score on a synthesised guitar and answers it as a WAV file. The score is a template with a row for
/// each note: its start in seconds, its MIDI number and its loudness.
QByteArray playJingle(const QString& scorePath);

} // namespace fretzel::assets
