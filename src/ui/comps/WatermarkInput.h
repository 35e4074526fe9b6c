#pragma once

#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"

namespace fretzel {

/// A text input with a hint over it, which shows while the input is empty and has no focus.
class WatermarkInput : public Sprite {
public:
    explicit WatermarkInput(const std::string& watermarkValue);

    /// As typed; the hint is never part of it.
    [[nodiscard]] std::string text() const { return _textInput.text(); }
    [[nodiscard]] TextInput& textInput() const { return _textInput; }

protected:
    [[nodiscard]] Size measure() const override { return _textInput.naturalSize(); }
    void arrange() override;

private:
    TextInput& _textInput;
    Label& _watermark;
};

} // namespace fretzel
