/*
 * Derives the whole layout from _thumbPosition, which a tap animates from one end to the other.
 * flip() changes _on at once and starts a tween, whose steps store the position through change()
 * for arrange() to use. isOn() and the signal therefore give the new state while the thumb is
 * still on its way.
 */
#include "platform/controls/ToggleSwitch.h"

#include "platform/display/Stage.h"

namespace fretzel {
namespace {
constexpr Seconds FLIP_TIME{0.15};
/// The share of the room beside the thumb that a text may take.
constexpr double LABEL_SHARE = 0.8;
} // namespace

ToggleSwitch::ToggleSwitch(std::string onText, std::string offText, bool on)
    : _onTrack(add<Button>("", ON_TRACK_STYLE)),
      _offTrack(add<Button>("", OFF_TRACK_STYLE)),
      _onLabel(add<Label>(std::move(onText))),
      _offLabel(add<Label>(std::move(offText))),
      _thumb(add<Button>("", THUMB_STYLE)),
      _on(on),
      _thumbPosition(on ? 1 : 0) {
    for (const auto& part : children())
        part->setTouchable(false);
    onTap(this, [this] { flip(); });
}

void ToggleSwitch::setLabelFormat(const TextFormat& format) {
    _onLabel.setTextFormat(format);
    _offLabel.setTextFormat(format);
}

void ToggleSwitch::arrange() {
    const Size thumb = _thumbSize.value_or(Size{width() / 2, height()});
    const double travel = width() - thumb.width;
    // The tracks meet under the thumb's centre: at width 100 with a thumb of 40, position 0.5
    // gives 0.5 * 60 + 20 = 50.
    const double split = _thumbPosition * travel + thumb.width / 2;
    _thumb.setBounds({_thumbPosition * travel, (height() - thumb.height) / 2, thumb.width, thumb.height});
    _onTrack.setBounds({0, 0, split, height()});
    _offTrack.setBounds({split, 0, width() - split, height()});

    const auto place = [&](Label& label, double middle, bool shown) {
        label.setMaxWidth(travel * LABEL_SHARE);
        label.centerOn({middle, height() / 2});
        label.setVisible(shown);
    };
    // Each text is centred in the room that the thumb leaves free in that text's state. Both are
    // visible during a flip, and only one at rest.
    place(_onLabel, travel / 2, _thumbPosition > 0);
    place(_offLabel, width() - travel / 2, _thumbPosition < 1);
}

void ToggleSwitch::enabledChanged() {
    for (Button* part : {&_onTrack, &_offTrack, &_thumb})
        part->setEnabled(isEnabled());
}

void ToggleSwitch::flip() {
    if (!isEnabled())
        return;
    _on = !_on;
    AnimationClock& animations = Stage::current().animations();
    // Without this, a second tap during a flip would leave two tweens pulling the thumb to
    // opposite ends. The new tween starts from where the thumb is now.
    animations.removeTweens(*this);
    animations.tween(*this, FLIP_TIME).value(_thumbPosition, _on ? 1 : 0, [this](double position) {
        change(_thumbPosition, position);
    });
    changed.dispatch(_on);
}

} // namespace fretzel
