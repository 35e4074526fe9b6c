#include "ui/player/NameBadge.h"

#include "platform/display/Image.h"
#include "ui/player/TuningText.h"

#include <array>

namespace fretzel {
namespace {

/// The size and the middle of the letter are fractions of the badge's height.
struct Lettering {
    const char* font;
    double size;
    double middle;
};

constexpr std::array LETTERING_BY_SHAPE{
    Lettering{FontFamily::ROPA_SANS, 0.48, 0.39},
    Lettering{FontFamily::ROPA_SANS, 0.62, 0.45},
    Lettering{FontFamily::HELVETICA_NEUE_LT, 0.6, 0.5},
};

/// The small "e" is enlarged, and raised by a fraction of its size, to hold its own among the capitals.
constexpr double SMALL_LETTER_SCALE = 1.2;
constexpr double SMALL_LETTER_RISE = 0.08;

} // namespace

NameBadge::NameBadge(Shape shape, TexturePtr picture, double height) : _shape(shape), _label(add<Label>()) {
    Image& ground = add<Image>(std::move(picture)).scaleToHeight(height);
    ground.sendToBack();
    setSize(ground.width(), height);
}

void NameBadge::setStringName(const std::string& name) {
    const Lettering& lettering = LETTERING_BY_SHAPE.at(std::size_t(_shape));
    const bool isSmall = name == "e";
    const double size = height() * lettering.size * (isSmall ? SMALL_LETTER_SCALE : 1);
    _label.setTextFormat(TuningText::format(size, TuningText::WHITE, lettering.font));
    _label.setText(name);
    _label.centerOn({width() / 2, height() * lettering.middle - (isSmall ? size * SMALL_LETTER_RISE : 0)});
}

} // namespace fretzel
