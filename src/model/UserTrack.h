#pragma once

#include "model/RecordModel.h"

#include <vector>

namespace fretzel {

/// A lesson of a course, or the course's certificate row.
class UserTrack : public RecordModel {
public:
    /// The state of the lesson's row in the lesson list: to be played next, chosen now, or neither.
    enum class PlayStatus { PLAY, PLAYING, SCORED };
    using enum PlayStatus;

    // The tempo classes.
    static constexpr int SLOW = 50;
    static constexpr int MEDIUM = 75;
    static constexpr int NORMAL = 100;
    static constexpr int INVALID_TEMPO = -1;

    using RecordModel::RecordModel;

    [[nodiscard]] std::string trackId() const { return JsonUtil::text(data(), "track_id"); }
    [[nodiscard]] std::string songName() const { return JsonUtil::text(data(), "song_name"); }
    /// The notation; empty for a lesson without notes.
    [[nodiscard]] std::string grp() const { return JsonUtil::text(data(), "grp"); }
    /// The lesson's number in its course.
    [[nodiscard]] int index() const { return JsonUtil::integer(data(), "track_index", -1); }
    /// The last lesson of its course.
    [[nodiscard]] bool last() const { return JsonUtil::flag(data(), "is_last"); }
    /// The certificate row, which is no lesson.
    [[nodiscard]] bool badge() const { return JsonUtil::flag(data(), "badge"); }
    [[nodiscard]] bool midi() const { return JsonUtil::flag(data(), "is_midi"); }
    [[nodiscard]] bool optional() const { return JsonUtil::flag(data(), "optional"); }
    /// Each element waits until it is played.
    [[nodiscard]] bool practice() const { return JsonUtil::flag(data(), "practice"); }
    [[nodiscard]] bool pick() const { return JsonUtil::flag(data(), "pick"); }
    /// Milliseconds added to every notated time, before the tempo stretches it.
    [[nodiscard]] double offset() const { return JsonUtil::number(data(), "offset"); }
    /// The percentage that passes: the lesson's own, or else the application's.
    [[nodiscard]] double passScore() const;
    /// The text of each tip.
    [[nodiscard]] std::vector<std::string> tips() const;
    /// The tempos that the lesson offers besides 100, in percent; all are above 0.
    [[nodiscard]] std::vector<int> supportedTempo() const;
    /// The backing track at the chosen tempo; absent when the lesson names no audio server.
    [[nodiscard]] std::optional<std::string> mp3Url() const;

    /// The user's best score, in percent.
    [[nodiscard]] double topScore() const { return JsonUtil::number(data(), "top_score"); }
    void setTopScore(double score) { write("top_score", score); }

    /// The chosen tempo, in percent.
    [[nodiscard]] int tempo() const { return _tempo; }
    void setTempo(int tempo) { _tempo = tempo; }
    /// The class of the chosen tempo; `INVALID_TEMPO` above 100.
    [[nodiscard]] int normalizedTempo() const;

    [[nodiscard]] PlayStatus playStatus() const { return _playStatus; }
    void setPlayStatus(PlayStatus status) { _playStatus = status; }

    /// This is the next lesson that the user must pass.
    [[nodiscard]] bool nextNotOptionalTrack() const { return _nextNotOptionalTrack; }
    void setNextNotOptionalTrack(bool next) { _nextNotOptionalTrack = next; }

private:
    int _tempo = NORMAL;
    PlayStatus _playStatus = SCORED;
    bool _nextNotOptionalTrack = false;
};

} // namespace fretzel
