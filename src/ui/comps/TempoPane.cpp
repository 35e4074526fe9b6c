/*
 * Offers three tempo classes as joined buttons and reports the real tempo behind the one pressed.
 * The buttons start disabled, and `setButtons` enables those whose class has a tempo.
 */
#include "ui/comps/TempoPane.h"

#include "platform/runtime/Log.h"
#include "ui/theme/FretzelButtonTheme.h"

namespace fretzel {

TempoPane::TempoPane(std::span<const int> tempos, int selectedClass) : Container(Layout::row()) {
    for (const auto& [tempoClass, style] :
         {std::pair<int, std::string_view>{SLOW, FretzelButtonTheme::TEMPO_LEFT_BUTTON},
          {MEDIUM, FretzelButtonTheme::TEMPO_MIDDLE_BUTTON},
          {NORMAL, FretzelButtonTheme::TEMPO_RIGHT_BUTTON}}) {
        auto& button = add<Button>(textOf(tempoClass), style);
        button.setEnabled(false);
        // The tempo is looked up at the press, so it is the one that `setButtons` stored later.
        button.triggered.connect(this, [this, pressed = tempoClass] {
            select(pressed);
            chosen.dispatch(_segments[pressed].tempo, pressed);
        });
        _segments[tempoClass] = {&button, tempoClass};
    }
    setButtons(tempos);
    select(selectedClass);
}

// For 60, 70 and 80, the slow button ends with 70 and the medium one with 80. Values outside 1 to
// 100 are logged and skipped.
void TempoPane::setButtons(std::span<const int> tempos) {
    for (const int tempo : tempos) {
        if (tempo <= 0 || tempo > NORMAL) {
            trace("invalid tempo");
            continue;
        }
        Segment& segment = _segments[classOf(tempo)];
        segment.button->setEnabled(true);
        segment.tempo = tempo;
    }
}

// Sends no signal. A value that is not a class, such as 60, leaves no button selected.
void TempoPane::select(int tempoClass) {
    for (const auto& [ownClass, segment] : _segments)
        segment.button->setSelected(ownClass == tempoClass);
}

} // namespace fretzel
