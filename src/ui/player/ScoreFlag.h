#pragma once

#include "platform/controls/Label.h"
#include "platform/runtime/IClock.h"

namespace fretzel {

/// A flag with one line of text that slides out to the left from behind the score. It is made hidden.
class ScoreFlag : public Sprite {
public:
    /// `score` is the size of the score panel, and `marginRatio` the share of its width that is left free
    /// before the text.
    ScoreFlag(Size score, TextAlign align, double marginRatio);

    void setText(std::string text) { _label.setText(std::move(text)); }

    /// Whether it is all the way in and at rest.
    [[nodiscard]] bool isHidden() const { return _isHidden; }
    /// Puts it out at once.
    void show();
    /// With `stay`, it slides back in once it has been out for that long.
    void slideOut(std::optional<Seconds> stay);
    void slideIn();

private:
    /// Ends whatever it was doing or going to do.
    void halt();

    Label& _label;
    bool _isHidden = true;
    Owner _staying{this};
};

} // namespace fretzel
