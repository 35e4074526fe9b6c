#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Image.h"

#include <initializer_list>
#include <map>

namespace fretzel {

/// A skin with a label and an icon on it, each chosen by the button's state. A state that has none of its own
/// takes that of `Selected` while the button is selected, and otherwise that of `Up`.
/// A label too long for the button shrinks to fit.
class Button : public Control {
public:
    enum class State { Up, Down, Disabled, Selected, SelectedDown, SelectedDisabled };
    using States = std::initializer_list<State>;

    /// With `Manual` the icon lies at its offset from the button's corner, and the label in what it leaves.
    enum class IconPosition { Left, Right, Manual };

    /// A gap that sends the icon and the label to opposite edges.
    static constexpr double UNBOUNDED_GAP = std::numeric_limits<double>::infinity();

    explicit Button(std::string label = {}, std::string_view styleName = {});

    [[nodiscard]] const std::string& label() const { return _label.text(); }
    void setLabel(std::string label);

    /// Selection is the owner's to set, so that a toggle shows what is so rather than what was asked for.
    [[nodiscard]] bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    [[nodiscard]] State state() const;

    [[nodiscard]] Skin skin(State state) const { return _skins.in(state); }
    void setSkin(States states, const Skin& skin) { set(_skins, states, skin); }

    /// An icon is shown at its skin's natural size.
    [[nodiscard]] Skin icon(State state) const { return _icons.in(state); }
    void setIcon(States states, const Skin& icon) { set(_icons, states, icon); }
    void setIcon(const Skin& icon, IconPosition position = IconPosition::Left);
    void setIconPosition(IconPosition position) { change(_iconPosition, position); }
    void setIconOffset(Point offset) { change(_iconOffset, offset); }

    [[nodiscard]] TextFormat labelFormat(State state) const { return _formats.in(state); }
    void setLabelFormat(States states, const TextFormat& format) { set(_formats, states, format); }
    void setLabelOffset(Point offset) { change(_labelOffset, offset); }

    void setGap(double gap) { change(_gap, gap); }
    void setHorizontalAlign(Align align) { change(_horizontalAlign, align); }

    /// Sent when a touch begins and ends on the enabled button.
    Signal<> triggered;

protected:
    [[nodiscard]] Size measureContent() const override;
    [[nodiscard]] Size measure() const override;
    void arrange() override;
    void enabledChanged() override { showState(); }

private:
    template <typename T>
    struct ByState {
        std::map<State, T> values;

        [[nodiscard]] T in(State state) const {
            for (const State candidate :
                 {state, state >= State::Selected ? State::Selected : State::Up, State::Up})
                if (const auto found = values.find(candidate); found != values.end())
                    return found->second;
            return {};
        }
    };

    template <typename T>
    void set(ByState<T>& table, States states, const T& value) {
        for (const State state : states)
            table.values[state] = value;
        showState();
    }

    void handleTouch(const Touch& touch);
    void showState();
    [[nodiscard]] double spaceBetween() const;

    Image& _skin;
    Image& _icon;
    Label& _label;
    ByState<Skin> _skins;
    ByState<Skin> _icons;
    ByState<TextFormat> _formats;
    IconPosition _iconPosition = IconPosition::Left;
    Point _iconOffset;
    Point _labelOffset;
    double _gap = 0;
    Align _horizontalAlign = Align::Center;
    bool _selected = false;
    bool _down = false;
};

} // namespace fretzel
