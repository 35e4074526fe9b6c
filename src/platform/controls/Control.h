#pragma once

#include "platform/controls/Layout.h"
#include "platform/display/Sprite.h"

#include <string>

namespace fretzel {

/// A display object that a theme gives its look, once, when it first joins the stage. Give it its style name
/// before that, and set what is to differ from the look afterwards.
class Control : public Sprite {
public:
    [[nodiscard]] const std::vector<std::string>& styleNames() const { return _styleNames; }
    void addStyleName(std::string_view name);

    /// A disabled control looks so and ignores the user.
    [[nodiscard]] bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);

    [[nodiscard]] const Padding& padding() const { return _padding; }
    void setPadding(const Padding& padding) { change(_padding, padding); }

    /// The least natural size.
    [[nodiscard]] Size minSize() const { return _minSize; }
    void setMinSize(double width, double height) { change(_minSize, {width, height}); }

protected:
    Control() = default;

    /// The size of what lies inside the padding.
    [[nodiscard]] virtual Size measureContent() const { return Sprite::measure(); }
    [[nodiscard]] Size measure() const override;
    /// What the padding leaves of the control.
    [[nodiscard]] Rect contentArea() const { return _padding.inside(size()); }

    virtual void enabledChanged() {}

    /// Sets a field that the control's size or arrangement depends on.
    template <typename T>
    void change(T& field, std::type_identity_t<T> value) {
        field = std::move(value);
        invalidate();
    }

private:
    friend class Theme;

    std::vector<std::string> _styleNames;
    Padding _padding;
    Size _minSize;
    bool _enabled = true;
    bool _styled = false;
};

} // namespace fretzel
