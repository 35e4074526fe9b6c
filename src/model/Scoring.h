#pragma once

#include "platform/runtime/Owner.h"

#include <nlohmann/json_fwd.hpp>

namespace fretzel {

class GRPElement;

/// The score of the current lesson. It follows the lesson's events for as long as it lives.
class Scoring {
public:
    /// `data` is the server's "scoring" object. A weight that is missing or no number counts as 0.
    explicit Scoring(const nlohmann::json& data);

    /// The points so far; the hit score includes the sustains.
    [[nodiscard]] double currentHitScore() const { return _current.hit; }
    [[nodiscard]] double currentAccuracyScore() const { return _current.accuracy; }
    [[nodiscard]] double currentFeelScore() const { return _current.feel; }

    /// The lesson's maxima.
    [[nodiscard]] double totalHitScore() const { return _total.hit; }
    [[nodiscard]] double totalAccuracyScore() const { return _total.accuracy; }
    [[nodiscard]] double totalFeelScore() const { return _total.feel; }

    /// The streak bonuses so far.
    [[nodiscard]] double noteBonusScore() const { return _notes.bonusScore; }
    [[nodiscard]] double chordBonusScore() const { return _chords.bonusScore; }

    /// The points so far without the bonuses, and with them.
    [[nodiscard]] double score() const { return _current.sum(); }
    [[nodiscard]] double totalScore() const { return score() + noteBonusScore() + chordBonusScore(); }
    /// The sum of the maxima, which holds no bonus.
    [[nodiscard]] double maxTotalScore() const { return _total.sum(); }
    /// The total as a rounded percentage of the maximum. It may exceed 100, and is 0 when the maximum is.
    [[nodiscard]] int totalScorePercentage() const;

private:
    struct Shares {
        double hit = 0;
        double accuracy = 0;
        double feel = 0;

        [[nodiscard]] double sum() const { return hit + feel + accuracy; }
    };

    /// The weights and the streak of notes, or of chords.
    struct Kind {
        double maxScore = 0;
        double hitsPerBonus = 0;
        double pointsPerBonus = 0;
        int streak = 0;
        double bonusScore = 0;
    };

    [[nodiscard]] Kind& kindOf(const GRPElement& element);
    void computeMaxima();
    void resetLesson();
    void scoreHit(GRPElement& element);
    void scoreSustainHit(const GRPElement& element);
    /// Counts a hit and tells whether it earned a bonus.
    static bool extendStreak(Kind& kind);

    Shares _weights;
    double _sustainWeight = 0;
    Kind _notes;
    Kind _chords;
    Shares _current;
    Shares _total;
    Owner _listening;
};

} // namespace fretzel
