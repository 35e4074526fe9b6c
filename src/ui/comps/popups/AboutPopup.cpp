/*
 * Adds a description and the running version under the title that the base popup has set up. The
 * text's size and spacing both follow the stage's width.
 */
#include "ui/comps/popups/AboutPopup.h"

#include "context/AppContext.h"
#include "platform/display/Stage.h"
#include "ui/theme/FontFamily.h"

namespace fretzel {
namespace {

constexpr char TITLE[] = "Fretzel Timberlux, by Vellomar Ltd.";
// Ends in the version's caption, because the version string is appended to it.
constexpr char ABOUT[] = "Hundreds of thousands of guitars are sitting in closets all over the world, \n"
                         "collecting dust and getting rusty strings.  \n"
                         "Fretzel Timberlux aims to change this.  \n"
                         "Using Fretzel Timberlux with our real-time feedback \n"
                         "will have you playing guitar in no-time.\n"
                         "\n"
                         "Version: ";

// A stage 1000 wide gives a font size of 14.
constexpr double FONT_RATIO = 0.014;

} // namespace

// The base constructor must have put the title first in the middle container, since its width is
// read from child 0.
AboutPopup::AboutPopup() : SimpleMessagePopup(TITLE) {
    const TextFormat format{.font = FontFamily::ANTON,
                            .size = stageWidth() * FONT_RATIO,
                            .bold = true,
                            .align = TextAlign::Justify};
    // As wide as the title, so that the two begin at one edge.
    const double titleWidth = _middleContainer.childAt(0).width();
    add<Label>(ABOUT + AppContext::versionString(), format).setWidth(titleWidth);
    // One font size between title and text.
    _middleContainer.layout().gap = format.size;
}

} // namespace fretzel
