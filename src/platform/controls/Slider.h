#pragma once

#include "platform/controls/Button.h"

namespace fretzel {

/// A horizontal slider whose value follows the finger in steps. Its two tracks meet under the thumb, and are
/// as high as their skins.
class Slider : public Control {
public:
    static constexpr std::string_view THUMB_STYLE = "slider-thumb";
    static constexpr std::string_view MINIMUM_TRACK_STYLE = "slider-minimum-track";
    static constexpr std::string_view MAXIMUM_TRACK_STYLE = "slider-maximum-track";

    /// `value` is kept between the ends, but not moved onto a step.
    Slider(double minimum, double maximum, double step, double value);

    [[nodiscard]] double value() const { return _value; }

    [[nodiscard]] Button& minimumTrack() const { return _minimumTrack; }
    [[nodiscard]] Button& maximumTrack() const { return _maximumTrack; }
    [[nodiscard]] Button& thumb() const { return _thumb; }

    /// Sent with the value each time the user changes it.
    Signal<double> changed;

protected:
    [[nodiscard]] Size measureContent() const override;
    void arrange() override;

private:
    void follow(const Touch& touch);

    double _minimum;
    double _maximum;
    double _step;
    double _value;
    Button& _minimumTrack;
    Button& _maximumTrack;
    Button& _thumb;
};

} // namespace fretzel
