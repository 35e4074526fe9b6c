/*
 * Keeps the running score of a lesson beside the maxima it is measured against. The constructor
 * reads the weights and subscribes to the lesson events, which drive the rest: the end of a build
 * sets the maxima, hits and sustain hits add points, a miss ends a streak and a reset clears the
 * score. Single notes and chords have points and streaks of their own.
 */
#include "model/Scoring.h"

#include "context/AppContext.h"
#include "model/GRPModel.h"
#include "model/UserTrack.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"
#include "utils/FretzelEvents.h"
#include "utils/JsonUtil.h"

#include <cmath>

namespace fretzel {
namespace {

/// The share of its points that a sustain earns when the element itself was missed.
constexpr double LONE_SUSTAIN_SHARE = 0.5;

} // namespace

Scoring::Scoring(const nlohmann::json& data) {
    const auto weight = [&](std::string_view key) { return JsonUtil::number(data, key); };
    _weights = {weight("hit_score_weight"), weight("accuracy_score_weight"), weight("feel_score_weight")};
    _sustainWeight = weight("sustain_bonus_weight");
    _notes = {weight("max_note_score"), weight("bonus_note_hit_num"), weight("bonus_note_score")};
    _chords = {weight("max_chord_score"), weight("bonus_chord_hit_num"), weight("bonus_chord_score")};

    auto& events = FretzelEvents::dispatcher();
    // The handlers capture this, so the object must stay in place while they are connected.
    events.grpModuleBuildEnd.connect(_listening, [this] { computeMaxima(); });
    events.hit.connect(_listening, [this](const ElementEvent& event) { scoreHit(event.grpElement); });
    events.sustainHit.connect(_listening,
                              [this](const ElementEvent& event) { scoreSustainHit(event.grpElement); });
    events.miss.connect(_listening,
                        [this](const ElementEvent& event) { kindOf(event.grpElement).streak = 0; });
    events.resetLesson.connect(_listening, [this] { resetLesson(); });
}

int Scoring::totalScorePercentage() const {
    // Adding 0.5 before floor rounds halves up: 2 of 3 points give 67. A maximum of 0 would
    // otherwise be divided by.
    return maxTotalScore() == 0 ? 0 : toInt(std::floor(totalScore() / maxTotalScore() * 100 + 0.5));
}

Scoring::Kind& Scoring::kindOf(const GRPElement& element) {
    return element.isChord() ? _chords : _notes;
}

void Scoring::computeMaxima() {
    resetLesson();
    _total = {};
    for (const auto& element : AppContext::grpModel().getGRPData()) {
        const double points = kindOf(*element).maxScore;
        // A sustain weight of 0.2 makes this 1.2 times the plain hit points. Streak bonuses are
        // not part of the maxima.
        _total.hit += points * _weights.hit * (element->getMaxSustian() > 0 ? 1 + _sustainWeight : 1);
        _total.accuracy += points * _weights.accuracy;
        _total.feel += points * _weights.feel;
    }
}

void Scoring::resetLesson() {
    _current = {};
    for (Kind* kind : {&_notes, &_chords}) {
        // The points and bonus rules of each kind stay, as they come from the configuration.
        kind->streak = 0;
        kind->bonusScore = 0;
    }
}

void Scoring::scoreHit(GRPElement& element) {
    Kind& kind = kindOf(element);
    const double points = std::trunc(kind.maxScore);
    _current.hit += points * _weights.hit;
    // Accuracy runs to 100 but feel to 1, hence the division: 100 points at weight 0.3 and
    // accuracy 80 earn 24.
    _current.accuracy += points * _weights.accuracy * element.accuracy() / 100;
    _current.feel += points * _weights.feel * element.feel();

    const auto track = AppContext::track();
    // In practice the && stops before extendStreak, so the streak stays as it is.
    const bool bonus = !(track && track->practice()) && extendStreak(kind);
    FretzelEvents::dispatcher().scoreUpdated.dispatch({element, bonus});
}

bool Scoring::extendStreak(Kind& kind) {
    // With 5 hits per bonus the fifth hit pays and the count starts anew.
    if (++kind.streak < kind.hitsPerBonus)
        return false;
    kind.streak = 0;
    kind.bonusScore += kind.pointsPerBonus;
    return true;
}

void Scoring::scoreSustainHit(const GRPElement& element) {
    _current.hit +=
        kindOf(element).maxScore * _sustainWeight * (element.isMatched() ? 1 : LONE_SUSTAIN_SHARE);
    trace("updating sustain score");
    FretzelEvents::dispatcher().sustainScoreUpdated.dispatch();
}

} // namespace fretzel
