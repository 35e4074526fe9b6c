#include "ui/comps/WatermarkInput.h"

#include "platform/display/Stage.h"
#include "ui/theme/FontFamily.h"

namespace fretzel {
namespace {

/// Of the stage's height.
constexpr double FONT_RATIO = 0.033;
constexpr Color WATERMARK_COLOR = 0x757575;

TextFormat watermarkFormat() {
    return {.font = FontFamily::ROPA_SANS,
            .size = stageHeight() * FONT_RATIO,
            .color = WATERMARK_COLOR,
            .italic = true,
            .embedFonts = true};
}

} // namespace

WatermarkInput::WatermarkInput(const std::string& watermarkValue)
    : _textInput(add<TextInput>()), _watermark(add<Label>(' ' + watermarkValue, watermarkFormat())) {
    // A touch on the hint passes through to the input, which takes the focus.
    _textInput.focusChanged.connect(
        this, [this](bool focused) { _watermark.setVisible(!focused && text().empty()); });
}

void WatermarkInput::arrange() {
    const Rect textArea = _textInput.padding().inside(size());
    _textInput.setSize(width(), height());
    _watermark.setBounds({textArea.x, 0, textArea.width, height()});
}

} // namespace fretzel
