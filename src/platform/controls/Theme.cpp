/*
 * Listens for objects joining the stage and passes each new control to style(), which searches the
 * map that setLook() fills.
 */
#include "platform/controls/Theme.h"

#include "platform/runtime/Runtime.h"

namespace fretzel {
namespace {
constexpr double MIN_TABLET_INCHES = 5.5;
}

Theme::Theme(Stage& stage) {
    stage.objectAdded.connect(this, [this](DisplayObject& object) {
        auto* control = dynamic_cast<Control*>(&object);
        if (control && !std::exchange(control->_styled, true))
            style(*control);
    });
}

bool Theme::isTablet() {
    const ScreenInfo screen = Runtime::system().screen();
    // The longer side counts, so turning the device changes nothing: 2048 pixels at 320 dpi make
    // 6.4 inches, a tablet.
    return std::max(screen.width, screen.height) / screen.dpi >= MIN_TABLET_INCHES;
}

void Theme::style(Control& control) const {
    const auto apply = [&](const std::string& styleName) {
        const auto look = _looks.find({typeid(control), styleName});
        if (look != _looks.end())
            look->second(control);
        return look != _looks.end();
    };
    // The search stops at the first style name that has a look, so later names are not applied on
    // top of it.
    if (std::ranges::none_of(control.styleNames(), apply))
        apply({});
}

} // namespace fretzel
