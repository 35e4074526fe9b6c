#pragma once

#include "chords/StringPosition.h"
#include "platform/runtime/Signal.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fretzel {

class PCP;

/// A played string, by its letter in `Consts::STRINGS_INDEX`, and its fret.
struct InstPos {
    std::string_view stringName;
    int fret = 0;

    bool operator==(const InstPos&) const = default;
};

/// One timed note or chord of a lesson: what the notation says of it, and how it was played.
///
/// The strings are numbered in three ways:
///
///     string            e  B  G  D  A  E
///     in the notation   1  2  3  4  5  6
///     `key`             0  1  2  3  4  5    fingering and sustain
///     `StringPosition`  5  4  3  2  1  0    frets
class GRPElement {
public:
    /// How the element is to be played. The lists go by `key`; an empty text or 0 stands for none.
    struct Config {
        std::array<std::string, Consts::STRING_COUNT> leftHand;
        std::array<std::string, Consts::STRING_COUNT> rightHand;
        std::string stroke;
        std::array<int, Consts::STRING_COUNT> sustain{};
    };

    /// The element for position tokens such as "6{3} 5{2}", or the measure bar for "m"; null when a token is
    /// unreadable. `notatedTime` is in ms at full tempo; the current track's offset and tempo apply to it.
    [[nodiscard]] static std::shared_ptr<GRPElement> create(int notatedTime, std::string_view chordStr,
                                                            int elementIndex);

    /// The `key` of a position token's string; none when the token is unreadable.
    [[nodiscard]] static std::optional<int> keyOf(std::string_view positionToken);

    void setConfig(Config config);

    // What is to be played.

    /// The element's time on the lesson clock, in ms.
    [[nodiscard]] int getTimestamp() const { return _timeStamp; }
    /// Its place in the model's list, which is its id.
    [[nodiscard]] int getElementIndex() const { return _elementIndex; }
    [[nodiscard]] bool getIsMeasure() const { return _instPos.empty(); }
    [[nodiscard]] bool isChord() const { return _instPos.size() > 1; }
    [[nodiscard]] const StringPosition& getPosition() const { return _pos; }
    /// The played strings in the order of the notation.
    [[nodiscard]] const std::vector<InstPos>& getInstPos() const { return _instPos; }
    /// The distinct note names, in upper case.
    [[nodiscard]] const std::vector<std::string>& getNotes() const { return _notes; }

    /// The name of its frets or, on the first element of a fingering group, of the group's; empty for none.
    [[nodiscard]] const std::string& getChordLabel() const { return _chordLabel; }
    void setChordLabel(std::string label) { _chordLabel = std::move(label); }

    /// Whether one hand can hold both: no string is played by both at different frets.
    [[nodiscard]] bool intersect(const GRPElement& other) const;
    /// The frets of `other`'s group, with this element's on the strings that it leaves unplayed.
    [[nodiscard]] StringPosition unionWith(const GRPElement& other) const;
    /// The frets of the element's fingering group, when it is in one.
    [[nodiscard]] const std::optional<StringPosition>& getFingerPos() const { return _fingerPos; }
    void setFinger(const StringPosition& position) { _fingerPos = position; }

    /// A string's finger letter in upper case.
    [[nodiscard]] std::optional<std::string> getLeftHandFingering(int key) const;
    [[nodiscard]] std::optional<std::string> getRightHandFingering(int key) const;
    /// The left-hand finger of the lowest string that has one, as written.
    [[nodiscard]] std::optional<std::string> getLowestLeftHandFingering() const;
    [[nodiscard]] std::optional<std::string> pickStroke() const;
    /// How long a string is held, in ms at any tempo; 0 for no sustain.
    [[nodiscard]] int getSustain(int key) const;
    [[nodiscard]] double getMaxSustian() const;

    // Where it is, as the target zone and the note lane set it.

    [[nodiscard]] bool getIsInTargetZone() const { return _isInTargetZone; }
    void setIsInTargetZone(bool held) { _isInTargetZone = held; }
    /// Whether its own time lies in the hit window.
    [[nodiscard]] bool isBubbleInTZ() const { return _isBubbleInTZ; }
    void setIsBubbleInTZ(bool inWindow) { _isBubbleInTZ = inWindow; }
    /// Whether the middle of its longest sustain lies in the hit window.
    [[nodiscard]] bool isSustainInTZ() const { return _isSustainInTZ; }
    void setIsSustainInTZ(bool inWindow) { _isSustainInTZ = inWindow; }
    /// Whether a match now would be a match of the sustain.
    [[nodiscard]] bool isOnlySustainInTZ() const { return _isSustainInTZ && !_isBubbleInTZ; }
    /// Whether a practice wait was started for it.
    [[nodiscard]] bool practice() const { return _practice; }
    void setPractice(bool waited) { _practice = waited; }

    // How it was played.

    /// Records that the frame `pcp` showed the element at lesson time `ts`, reports that to the game status
    /// and then calls the handlers. A second match of the same kind does nothing.
    void setMatch(const PCP& pcp, double ts);
    /// Adds a handler for every match, main or sustain. It is given `isMatched()` and the matching frame.
    void setHitMissHandler(OwnerRef owner, std::function<void(bool, const PCP&)> handler);
    [[nodiscard]] bool isMatched() const { return _matched; }
    [[nodiscard]] bool isSustainMatched() const { return _sustainMatched; }
    /// Whether the match that is due now, main or sustain, has been made already.
    [[nodiscard]] bool hasNothingToMatch() const { return isOnlySustainInTZ() ? _sustainMatched : _matched; }
    /// Marks the element missed without reporting it.
    void setMiss() { _missed = true; }
    [[nodiscard]] bool isMissed() const { return _missed; }

    /// The lesson clock at the main match, in ms.
    [[nodiscard]] double hitTime() const { return _hitTime; }
    /// 100 for a hit on time, falling to 0 at either edge of the hit window.
    [[nodiscard]] double accuracy() const { return _accuracy; }
    /// How well in tune it was last heard, 0 to 1.
    [[nodiscard]] double feel() const { return _feel; }
    void setFeel(double feel) { _feel = feel; }

    /// Whether the game status has reported the hit, and the sustain hit.
    [[nodiscard]] bool hitScoreProcessed() const { return _hitScoreProcessed; }
    void setHitScoreProcessed(bool reported) { _hitScoreProcessed = reported; }
    [[nodiscard]] bool sustainScoreProcessed() const { return _sustainScoreProcessed; }
    void setSustainScoreProcessed(bool reported) { _sustainScoreProcessed = reported; }

private:
    GRPElement(int timeStamp, int elementIndex);

    [[nodiscard]] bool addPosition(std::string_view token);

    int _timeStamp;
    int _elementIndex;
    StringPosition _pos;
    std::vector<InstPos> _instPos;
    std::vector<std::string> _notes;
    std::string _chordLabel;
    std::optional<StringPosition> _fingerPos;
    Config _config;

    bool _isInTargetZone = false;
    bool _isBubbleInTZ = false;
    bool _isSustainInTZ = false;
    bool _practice = false;

    bool _matched = false;
    bool _sustainMatched = false;
    bool _missed = false;
    bool _hitScoreProcessed = false;
    bool _sustainScoreProcessed = false;
    double _hitTime = 0;
    double _accuracy = 0;
    double _feel = 0;
    Signal<bool, const PCP&> _hitMissHandlers;
};

} // namespace fretzel
