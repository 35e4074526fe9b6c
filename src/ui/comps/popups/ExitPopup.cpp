#include "ui/comps/popups/ExitPopup.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "platform/display/Stage.h"
#include "ui/theme/FontFamily.h"

namespace fretzel {
namespace {
constexpr double SIZE_FACT = 0.7;
constexpr double FONT_RATIO = 0.028;
constexpr double QUESTION_WIDTH_RATIO = 0.7;
} // namespace

ExitPopup::ExitPopup(const OwnerRef& owner, Callback callback)
    : AbstractOkPopup(SIZE_FACT), _callback(owner.guard(std::move(callback))) {
    const TextFormat format{.font = FontFamily::ROPA_SANS,
                            .size = stageWidth() * FONT_RATIO,
                            .bold = true,
                            .align = TextAlign::Center};
    attachVerticalLayout();
    addMessage(AppContext::getText(Dictionary::LBL_GENERAL_ARE_YOU_SURE_TXT),
               Dictionary::withEmbedFonts(format), QUESTION_WIDTH_RATIO);
    addButton(AppContext::getText(Dictionary::BTN_LOGIN_PROBLEM_CANCEL_TXT), [this] { answer(cancel); });
}

void ExitPopup::answer(const std::string& text) {
    FZPopupManager::hide(*this);
    _callback(text);
}

} // namespace fretzel
