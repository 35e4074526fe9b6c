#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/Header.h"

namespace fretzel {

/// The bar across the top of the player. It opens its two callouts itself and reports all else to the screen.
class PlayerHeader : public Header {
public:
    /// In characters.
    static constexpr std::size_t MAX_LESSON_NAME_LENGTH = 40;
    static constexpr std::size_t MAX_LESSON_NAME_LENGTH_SMALL = 22;

    PlayerHeader();

    /// The height of the bar, which the lesson list's header shares.
    [[nodiscard]] static double barHeight();
    /// The size of the buttons at the bar's ends.
    [[nodiscard]] static Size buttonSize();

    void setLessonName(const std::string& name);
    /// Builds the microphone meter, unless it is there.
    void buildMicGauge();

    /// The tempo, rewind and play/pause buttons, which show only while a lesson is open.
    void showLessonControls(bool show);
    /// Has the play/pause button offer a pause.
    void setPlaying(bool playing) { _playPause.setSelected(playing); }

    /// What the tempo selector offers.
    void setTempos(std::vector<int> tempos) { _currentTrackTempo = std::move(tempos); }
    [[nodiscard]] const std::string& tempoText() const { return _tempo.label(); }
    void setTempoText(std::string text) { _tempo.setLabel(std::move(text)); }

    void closeCallouts();

    Signal<> lessonsTriggered;
    Signal<> rewindTriggered;
    Signal<> playPauseTriggered;
    /// Sent with the real tempo and its class, once the selector has closed.
    Signal<int, int> tempoChosen;

protected:
    void addedToStage() override;

private:
    void tempoClickHandler();
    void settingsClickHandler();

    Button& _lessons;
    Label& _lessonName;
    Button& _tempo;
    Container& _settingsGroup;
    Button& _settings;
    Container& _micContainer;
    Container& _transport;
    Button& _rewind;
    Button& _playPause;
    std::vector<int> _currentTrackTempo;
    Weak<Callout> _tempoCallout;
    Weak<Callout> _settingsCallout;
};

} // namespace fretzel
