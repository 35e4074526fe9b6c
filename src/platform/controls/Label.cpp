/*
 * Shows text through a Qt Quick text item, and measures it by having that item lay itself out.
 * Measuring therefore changes the item: fitText leaves it with the limits that the text is drawn
 * in, and arrange then only places it. The size without limits is costly to find, so it is kept
 * until the text or the format changes.
 */
#include "platform/controls/Label.h"

#include "platform/controls/QtText.h"
#include "platform/display/DisplayItem.h"
#include "platform/display/Stage.h"
#include "platform/display/StageWindow.h"

namespace fretzel {
namespace {

const QByteArray TEXT_ITEM = R"(Text {
    textFormat: Text.PlainText
    minimumPixelSize: Math.max(1, font.pixelSize * 0.6)
    elide: Text.ElideRight
})";

/// Laying out text takes time in proportion to its length, and no screen shows more than this.
constexpr qsizetype MAX_SHOWN_LENGTH = 4000;

} // namespace

Label::Label(std::string text, std::optional<TextFormat> format)
    : _textItem(Stage::current().window().createItem(TEXT_ITEM, item())) {
    if (format)
        setTextFormat(*format);
    setText(std::move(text));
}

void Label::setText(std::string text) {
    if (text == _text)
        return;
    // Only the shown text is cut; _text stays whole, so text() and the comparison above see all of
    // it.
    _textItem.setProperty("text", QString::fromStdString(text).left(MAX_SHOWN_LENGTH));
    _unboundedSize.reset();
    change(_text, std::move(text));
}

void Label::setTextFormat(const TextFormat& format) {
    if (format == _format)
        return;
    applyTextFormat(_textItem, format);
    _unboundedSize.reset();
    change(_format, format);
}

void Label::setWordWrap(bool wrap) {
    _textItem.setProperty("wrapMode", wrap ? "Wrap" : "NoWrap");
    change(_wordWrap, wrap);
}

void Label::setVerticalAlign(Align align) {
    change(_verticalAlign, align);
}

void Label::setMaxWidth(double width) {
    if (width != _maxWidth)
        change(_maxWidth, width);
}

Size Label::unboundedSize() const {
    if (!_unboundedSize) {
        // Measuring without limits disturbs the item, so the limits it had are noted first and put
        // back by a second layout.
        const Size room = _room;
        _unboundedSize = layOut(0, 0);
        layOut(room.width, room.height);
    }
    return *_unboundedSize;
}

bool Label::isTruncated() const {
    fitText();
    return _textItem.property("truncated").toBool();
}

Size Label::measure() const {
    return padding().around(fitText());
}

void Label::arrange() {
    _textItem.setPosition(
        {padding().left,
         std::round(padding().top + alignedStart(_verticalAlign, naturalSize().height, height()))});
}

Size Label::fitText() const {
    const Size margins = padding().around({});
    // With a greatest width of 200 and margins of 20, text 180 wide is laid out freely, and text
    // 181 wide goes on to be fitted into 180.
    if (!explicitWidth() && (!_maxWidth || unboundedSize().width + margins.width <= *_maxWidth))
        return layOut(0, 0);

    // At least 1, since layOut takes 0 for no limit. The same holds for the height below.
    const double width = std::max(1.0, (explicitWidth() ? *explicitWidth() : *_maxWidth) - margins.width);
    const std::optional<double> maxHeight = explicitHeight() ? explicitHeight() : _maxHeight;
    const double height = layOut(width, 0).height;
    // The layout with free height has shown that the wrapped text is too high, so it is laid out
    // again with a height to shrink into.
    if (_wordWrap && maxHeight && height + margins.height > *maxHeight)
        return {width, layOut(width, std::max(1.0, *maxHeight - margins.height)).height};
    return {width, height};
}

Size Label::layOut(double width, double height) const {
    _room = {width, height};
    width > 0 ? _textItem.setWidth(width) : _textItem.resetWidth();
    height > 0 ? _textItem.setHeight(height) : _textItem.resetHeight();
    if (_wordWrap)
        _textItem.setProperty("fontSizeMode", height > 0 ? "VerticalFit" : "FixedSize");
    else
        _textItem.setProperty("fontSizeMode", width > 0 ? "HorizontalFit" : "FixedSize");
    // Qt's own watch over these misses some changes, and puts others off until the next frame.
    QMetaObject::invokeMethod(&_textItem, "forceLayout");
    return {std::ceil(_textItem.property("contentWidth").toDouble()),
            std::ceil(_textItem.property("contentHeight").toDouble())};
}

} // namespace fretzel
