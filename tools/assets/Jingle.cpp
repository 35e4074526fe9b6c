/*
 * Adds every note of a score into one buffer of floating-point samples and then turns that into
 * 16-bit sound. The levels are settled at the end, since the loudest sample is known only when all
 * notes have been added.
 */
#include "assets/Jingle.h"

#include "assets/Failure.h"
#include "assets/Template.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fretzel::assets {
namespace {

constexpr int RATE = 44100;
constexpr double NOTE_SECONDS = 2.0;
constexpr double ATTACK_SECONDS = 0.003;
constexpr int PARTIALS = 10;
constexpr double PLUCK_POSITION = 0.17; // As a fraction of the string's length.
constexpr double DECAY = 1.0; // Per second, and further for each partial: the bright ones die first.
constexpr double DECAY_PER_PARTIAL = 0.7;
constexpr double PEAK = 0.7;

void addPluck(std::vector<double>& mix, double start, double midiNote, double loudness) {
    using std::numbers::pi;
    // Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880 Hz.
    const double frequency = 440 * std::exp2((midiNote - 69) / 12);
    const auto first = size_t(start * RATE);
    const auto length = size_t(NOTE_SECONDS * RATE);
    // The buffer only grows, and new samples start at 0, so notes may overlap and come in any
    // order.
    mix.resize(std::max(mix.size(), first + length));
    // Partials at or above half the sample rate would fold back as false tones. A note of 4186 Hz
    // therefore gets 5 partials, the fifth at 20930 Hz.
    for (int n = 1; n <= PARTIALS && n * frequency < RATE / 2; ++n) {
        // A partial with a node near the plucked point is weak: for n = 6 the sine is about -0.06.
        const double amplitude = loudness * std::sin(n * pi * PLUCK_POSITION) / std::pow(n, 1.5);
        for (size_t i = 0; i < length; ++i) {
            const double t = double(i) / RATE;
            // Rises over 3 ms and falls to zero during the last second, so that neither end
            // clicks.
            const double envelope = std::min({t / ATTACK_SECONDS, 1.0, NOTE_SECONDS - t}) *
                                    std::exp(-t * (DECAY + DECAY_PER_PARTIAL * n));
            mix[first + i] += amplitude * envelope * std::sin(2 * pi * n * frequency * t);
        }
    }
}

/// Mono, 16 bits, brought to the peak level.
QByteArray toWav(const std::vector<double>& mix) {
    // Needs at least one sample, and one that is not zero, because the loudest is the divisor
    // below.
    const double loudest =
        std::abs(std::ranges::max(mix, {}, [](double sample) { return std::abs(sample); }));
    const auto dataBytes = quint32(mix.size() * sizeof(qint16));
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(RATE) << quint32(2 * RATE) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (const double sample : mix)
        out << qint16(sample / loudest * PEAK * INT16_MAX);
    return wav;
}

} // namespace

QByteArray playJingle(const QString& scorePath) {
    std::vector<double> mix;
    for (const QStringList& row : readRows(scorePath, {})) {
        // A negative start could not become a sample index, and a loudness above 0 keeps the mix
        // from being silent.
        if (row.size() != 3 || evaluate(row[0], {}) < 0 || evaluate(row[2], {}) <= 0)
            fail(scorePath + ": expected a start, a note and a loudness, not \"" + row.join(' ') + '"');
        addPluck(mix, evaluate(row[0], {}), evaluate(row[1], {}), evaluate(row[2], {}));
    }
    if (mix.empty())
        fail(scorePath + " has no notes");
    return toWav(mix);
}

} // namespace fretzel::assets
