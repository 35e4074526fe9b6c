#pragma once

#include "platform/controls/Control.h"
#include "platform/display/Image.h"

namespace fretzel {

/// A control that lays its children out over a background. Without a layout they stay where they are put.
class Container : public Control {
public:
    explicit Container(std::optional<Layout> layout = std::nullopt);
    ~Container() override;

    void setLayout(std::optional<Layout> layout) { change(_layout, layout); }
    /// The layout, to be changed at once; there must be one.
    [[nodiscard]] Layout& layout();

    /// Covers the container's whole size and adds nothing to its natural size.
    void setBackground(const Skin& skin);
    [[nodiscard]] Skin background() const { return _background ? _background->skin() : Skin{}; }

protected:
    [[nodiscard]] Size measureContent() const override;
    void arrange() override;

    /// The size in which the children are aligned.
    [[nodiscard]] virtual Size layoutSize() const { return size(); }

private:
    std::optional<Layout> _layout;
    /// No child, so that the children are the owner's alone.
    std::unique_ptr<Image> _background;
};

} // namespace fretzel
