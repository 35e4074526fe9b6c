/*
 * Fills the OK popup with one message, in a bold font whose size follows the stage: on a stage
 * 1000 wide it is 21.5.
 */
#include "ui/comps/popups/SimpleMessagePopup.h"

#include "dictionary/Dictionary.h"
#include "platform/display/Stage.h"
#include "ui/theme/FontFamily.h"

namespace fretzel {
namespace {
constexpr double FONT_RATIO = 0.0215;
constexpr double MESSAGE_WIDTH_RATIO = 0.85;
} // namespace

SimpleMessagePopup::SimpleMessagePopup(std::string msg, std::string buttonText, double sizeFact,
                                       double widthHeightRatio, bool addCloseButton)
    : AbstractOkPopup(sizeFact, widthHeightRatio, addCloseButton) {
    const TextFormat format{.font = FontFamily::ROPA_SANS, .size = stageWidth() * FONT_RATIO, .bold = true};
    attachVerticalLayout();
    addMessage(std::move(msg), Dictionary::withEmbedFonts(format), MESSAGE_WIDTH_RATIO);
    // An empty text is not passed on, so the button keeps the one the base class gave it.
    if (!buttonText.empty())
        setButtonText(std::move(buttonText));
}

} // namespace fretzel
