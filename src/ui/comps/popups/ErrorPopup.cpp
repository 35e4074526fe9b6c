#include "ui/comps/popups/ErrorPopup.h"

#include "platform/display/Stage.h"
#include "ui/theme/FontFamily.h"

namespace fretzel {
namespace {
constexpr double FONT_RATIO = 0.021;
constexpr double MESSAGE_WIDTH_RATIO = 0.85;
} // namespace

ErrorPopup::ErrorPopup(std::string msg, const OwnerRef& owner, std::function<void()> callback,
                       double sizeFact)
    : AbstractOkPopup(sizeFact), _callback(owner.guard(std::move(callback))) {
    attachVerticalLayout();
    addMessage(std::move(msg), {FontFamily::ANTON, stageWidth() * FONT_RATIO}, MESSAGE_WIDTH_RATIO);
}

void ErrorPopup::action() {
    FZPopupManager::hide(*this);
    _callback();
}

} // namespace fretzel
