#pragma once

#include "platform/controls/Button.h"

namespace fretzel {

/// A switch that a tap flips. The thumb lies at the right while it is on, and leaves the text of the present
/// state in view. Unless it is given a size, the thumb is half as wide as the switch and as high.
class ToggleSwitch : public Control {
public:
    static constexpr std::string_view THUMB_STYLE = "toggle-switch-thumb";
    static constexpr std::string_view ON_TRACK_STYLE = "toggle-switch-on-track";
    static constexpr std::string_view OFF_TRACK_STYLE = "toggle-switch-off-track";

    ToggleSwitch(std::string onText, std::string offText, bool on);

    [[nodiscard]] bool isOn() const { return _on; }
    void setLabelFormat(const TextFormat& format);
    void setThumbSize(Size size) { change(_thumbSize, size); }

    /// Sent with the new state when the user has flipped the switch.
    Signal<bool> changed;

protected:
    void arrange() override;
    void enabledChanged() override;

private:
    void flip();

    Button& _onTrack;
    Button& _offTrack;
    Label& _onLabel;
    Label& _offLabel;
    Button& _thumb;
    std::optional<Size> _thumbSize;
    bool _on;
    /// From 0, off, to 1, on.
    double _thumbPosition;
};

} // namespace fretzel
