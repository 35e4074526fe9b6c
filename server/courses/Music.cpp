#include "courses/Music.h"

#include "Text.h"

#include <algorithm>
#include <cmath>

namespace fretzel::server {
namespace {

/// Silence before the count-in, so that a sound device that is slow to start does not swallow it.
constexpr double OPENING_SECONDS = 0.3;
/// Where the middle of a beat falls in a shuffle.
constexpr double SWING = 2.0 / 3;
/// A held note ends this much early, to let the hand move on.
constexpr int RELEASE_MS = 100;
constexpr int FINGER_COUNT = 4;

/// Reads the "bar" lines of one lesson, in order.
class BarReader {
public:
    BarReader(const TextFile& file, const ChordBook& chords, int beatsPerBar)
        : _file(file),
          _chords(chords),
          _beatsPerBar(beatsPerBar),
          _handPosition(file.has("position") ? file.number("position", 1, HIGHEST_FRET) : 1) {}

    std::vector<Bar> read() && {
        for (const auto& field : _file.all("bar")) {
            _line = field.line;
            readBar(field.value.english);
        }
        if (std::ranges::all_of(_bars, [](const Bar& bar) { return bar.notes.empty(); }))
            fail("the lesson has no notes");
        return std::move(_bars);
    }

private:
    void readBar(const std::string& text) {
        const auto divider = text.find('|');
        const auto names = words(text.substr(0, divider));
        const auto steps = words(text.substr(divider + 1));
        if (divider == std::string::npos || names.empty() || steps.empty())
            fail("expected the band's chords, a | and the steps of the bar");

        _bars.emplace_back();
        for (const auto& name : names)
            _bars.back().harmonies.push_back(harmony(name));
        const double stepBeats = double(_beatsPerBar) / double(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i)
            readStep(steps[i], double(i) * stepBeats, double(i + 1) * stepBeats);
    }

    void readStep(const std::string& step, double start, double end) {
        if (step == ".") {
            _ringingBar.reset();
        } else if (step == "~") {
            if (!_ringingBar)
                fail("a ~ must follow a note");
            const auto barsSince = double(_bars.size() - 1 - *_ringingBar);
            _bars[*_ringingBar].notes.back().heldUntil = barsSince * _beatsPerBar + end;
        } else {
            _bars.back().notes.push_back(note(step, start));
            _ringingBar = _bars.size() - 1;
        }
    }

    Harmony harmony(std::string_view name) const {
        constexpr std::string_view SCALE = "C D EF G A B";
        const auto letter = SCALE.find(name.front());
        std::string_view rest = name.substr(1);
        const auto take = [&rest](char sign) {
            const bool there = rest.starts_with(sign);
            rest.remove_prefix(there ? 1 : 0);
            return there;
        };
        const int accidental = take('#') ? 1 : take('b') ? -1 : 0;
        const Harmony result{(int(letter) + accidental + 12) % 12, take('m'), take('7')};
        if (letter == std::string_view::npos || !rest.empty())
            fail("the band cannot play '" + std::string(name) + "'");
        return result;
    }

    Note note(const std::string& step, double start) const {
        const auto colon = step.find(':');
        Note result{.start = start, .positions = positions(step.substr(0, colon))};
        for (const char mark : colon == std::string::npos ? "" : step.substr(colon + 1)) {
            if (mark == 'v' || mark == '^')
                result.stroke = mark == 'v' ? Stroke::Down : Stroke::Up;
            else if (std::string_view("pimac").find(mark) != std::string_view::npos)
                result.pluckingFinger = char(mark - 'a' + 'A');
            else if (mark >= '1' && mark <= '4' && result.positions.size() == 1)
                result.positions.front().finger = mark - '0';
            else
                fail("unknown mark in '" + step + "'");
        }
        return result;
    }

    std::vector<Position> positions(const std::string& name) const {
        if (auto shape = _chords.shape(name); !shape.empty())
            return shape;
        const auto slash = name.find('/');
        const auto string = wholeNumber(name.substr(0, slash), 1, STRING_COUNT);
        const auto fret = wholeNumber(name.substr(slash + 1), 0, HIGHEST_FRET);
        if (slash == std::string::npos || !string || !fret)
            fail("'" + name + "' is neither a string/fret nor a known chord");
        const int finger = *fret == 0 ? 0 : std::clamp(*fret - _handPosition + 1, 1, FINGER_COUNT);
        return {{*string, *fret, finger}};
    }

    [[noreturn]] void fail(const std::string& message) const { _file.fail(_line, message); }

    const TextFile& _file;
    const ChordBook& _chords;
    int _beatsPerBar;
    int _handPosition;
    int _line = 1;
    std::vector<Bar> _bars;
    std::optional<std::size_t> _ringingBar; ///< The bar whose last note a ~ would hold.
};

void writePositions(std::ostream& out, const Note& note, long sustainMs) {
    constexpr std::array FINGERS{"", "I", "M", "A", "C"};
    constexpr std::array STROKES{"", "down", "up"};
    for (const Position& position : note.positions) {
        out << ' ' << position.string << '{' << position.fret << "} |" << FINGERS.at(position.finger) << ',';
        if (note.pluckingFinger)
            out << note.pluckingFinger;
        out << ',' << STROKES.at(std::size_t(note.stroke)) << ',' << sustainMs;
    }
}

} // namespace

Music::Music(const TextFile& lesson, const ChordBook& chords)
    : _beatsPerMinute(lesson.number("bpm", 40, 200)),
      _beatsPerBar(lesson.has("beats") ? lesson.number("beats", 3, 4) : 4),
      _groove(Groove(lesson.choice("groove", {"folk", "pop", "ballad", "shuffle"}))) {
    const auto once = BarReader(lesson, chords, _beatsPerBar).read();
    for (int times = lesson.has("times") ? lesson.number("times", 1, 8) : 1; times > 0; --times)
        _bars.insert(_bars.end(), once.begin(), once.end());
}

double Music::secondsAt(int bar, double beat) const {
    if (_groove == Groove::Shuffle && beat - std::floor(beat) == 0.5)
        beat = std::floor(beat) + SWING;
    return OPENING_SECONDS + ((bar + LEAD_IN_BARS) * _beatsPerBar + beat) * 60 / _beatsPerMinute;
}

std::string Music::notation() const {
    std::ostringstream out;
    for (int bar = 0; bar < std::ssize(_bars); ++bar) {
        const auto ms = [&](double beat) { return std::lround(secondsAt(bar, beat) * 1000); };
        out << ms(0) << " m:";
        for (const Note& note : _bars[bar].notes) {
            out << ms(note.start);
            writePositions(out, note, std::max(0L, ms(note.heldUntil) - ms(note.start) - RELEASE_MS));
            out << ':';
        }
    }
    return out.str();
}

} // namespace fretzel::server
