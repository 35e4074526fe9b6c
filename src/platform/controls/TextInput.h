#pragma once

#include "platform/controls/Control.h"
#include "platform/display/Image.h"
#include "platform/display/TextFormat.h"

namespace fretzel {

/// A field for plain text. Tab moves on to the next field of the same screen or popup.
class TextInput : public Control {
public:
    enum class Lines { Single, Multiple };
    enum class Keyboard { Default, Email };

    struct Backgrounds {
        Skin normal;
        Skin disabled;
        Skin focused;
    };

    explicit TextInput(Lines lines = Lines::Single);
    ~TextInput() override;

    [[nodiscard]] std::string text() const;
    void setText(const std::string& text);

    /// None until the owner or the theme has given one.
    [[nodiscard]] const std::optional<TextFormat>& textFormat() const { return _format; }
    void setTextFormat(const TextFormat& format);
    /// The normal background's natural size is the least of the field.
    void setBackgrounds(Backgrounds backgrounds) { change(_backgrounds, std::move(backgrounds)); }

    /// Shows dots in place of the text, which then cannot be copied. For a single line only.
    void setMasked(bool masked);
    void setKeyboard(Keyboard keyboard);

    [[nodiscard]] bool hasFocus() const;
    /// Also scrolls the field into view.
    void setFocus();

    Signal<bool> focusChanged;
    /// Enter was pressed in a single line; the field has given up the focus.
    Signal<> entered;

protected:
    [[nodiscard]] Size measureContent() const override;
    [[nodiscard]] Size measure() const override;
    void arrange() override;
    void enabledChanged() override { setTouchable(isEnabled()); }

private:
    class KeyFilter;

    void focusNeighbour(bool forwards);

    Lines _lines;
    Image& _background;
    /// The editor, or what scrolls it.
    QQuickItem& _view;
    QQuickItem& _editor;
    Backgrounds _backgrounds;
    std::optional<TextFormat> _format;
};

} // namespace fretzel
