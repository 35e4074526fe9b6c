#pragma once

#include "platform/controls/Control.h"
#include "platform/display/TextFormat.h"

namespace fretzel {

/// Plain text, never markup. Text that does not fit the label's size shrinks, to three fifths at most, and is
/// then cut off with an ellipsis: one line fits the width, wrapped text fits both sides.
class Label : public Control {
public:
    explicit Label(std::string text = {}, std::optional<TextFormat> format = std::nullopt);

    [[nodiscard]] const std::string& text() const { return _text; }
    void setText(std::string text);

    /// None until the owner or the theme has given one.
    [[nodiscard]] const std::optional<TextFormat>& textFormat() const { return _format; }
    void setTextFormat(const TextFormat& format);

    /// Breaks lines at the label's width.
    void setWordWrap(bool wrap);
    /// Where the text lies in a label that is higher than it; in the middle by default.
    void setVerticalAlign(Align align);
    /// Limits on the natural size, for a label that is to hug its text but never outgrow its room.
    void setMaxWidth(double width);
    void setMaxHeight(double height) { change(_maxHeight, height); }

    /// The size of the text with no limit at all, and without the padding.
    [[nodiscard]] Size unboundedSize() const;
    /// Whether some of the text is cut off even at the least size.
    [[nodiscard]] bool isTruncated() const;

protected:
    [[nodiscard]] Size measure() const override;
    void arrange() override;

private:
    /// Gives the text item its limits and answers the size that the text then takes.
    Size fitText() const;
    /// Lays the text out within the given sides, of which 0 stands for no limit, and answers its size.
    Size layOut(double width, double height) const;

    QQuickItem& _textItem;
    std::string _text;
    std::optional<TextFormat> _format;
    std::optional<double> _maxWidth;
    std::optional<double> _maxHeight;
    Align _verticalAlign = Align::Center;
    mutable std::optional<Size> _unboundedSize;
    /// The limits that the text item has now.
    mutable Size _room;
    bool _wordWrap = false;
};

} // namespace fretzel
