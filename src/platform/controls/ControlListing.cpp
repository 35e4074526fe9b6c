/*
 * Walks the controls on the stage and traces a line for each one that has a caption, is shown and
 * has its middle within the stage. The stage is validated first, so that the positions read belong
 * to a finished arrangement.
 */
#include "platform/controls/ControlListing.h"

#include "platform/controls/Button.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace fretzel {
namespace {

constexpr char PREFIX[] = "[Stage] ";

std::string captionOf(const Control& control) {
    if (const auto* label = dynamic_cast<const Label*>(&control)) {
        std::string text = label->text();
        std::ranges::replace(text, '\n', ' ');
        return text;
    }
    // A disabled button falls through to the empty caption, which leaves it out of the listing, as
    // an empty label is.
    if (dynamic_cast<const Button*>(&control) && control.isEnabled())
        return '<' + (control.styleNames().empty() ? "button" : control.styleNames().front()) + '>';
    return {};
}

} // namespace

void traceShownControls(Stage& stage) {
    stage.validate();
    for (const Control* control : stage.descendants<Control>()) {
        const std::string caption = captionOf(*control);
        if (caption.empty() || !control->isShown())
            continue;
        if (const Point middle = control->stageBounds().center(); stage.bounds().contains(middle))
            trace(PREFIX, std::lround(middle.x), ' ', std::lround(middle.y), ' ', caption);
    }
    trace(PREFIX, "end");
}

} // namespace fretzel
