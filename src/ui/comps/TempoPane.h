#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Container.h"

#include <span>

namespace fretzel {

/// The tempo selector: one button for each tempo class, enabled when the lesson has a backing track in it.
class TempoPane : public Container {
public:
    static constexpr int SLOW = 50;
    static constexpr int MEDIUM = 75;
    static constexpr int NORMAL = 100;

    /// The class of a tempo; `NORMAL` from 100 up.
    [[nodiscard]] static int classOf(int tempo) {
        return tempo < MEDIUM ? SLOW : tempo < NORMAL ? MEDIUM : NORMAL;
    }

    /// As in "75%".
    [[nodiscard]] static std::string textOf(int tempoClass) { return std::to_string(tempoClass) + "%"; }

    /// Of the `tempos` in one class the last is offered.
    TempoPane(std::span<const int> tempos, int selectedClass);

    /// Sent with the real tempo and its class.
    Signal<int, int> chosen;

private:
    struct Segment {
        Button* button = nullptr;
        int tempo = 0;
    };

    void setButtons(std::span<const int> tempos);
    void select(int tempoClass);

    /// By tempo class.
    std::map<int, Segment> _segments;
};

} // namespace fretzel
