#include "ui/comps/popups/InviteViaEmailPopup.h"

#include "context/AppContext.h"
#include "context/Constants.h"
#include "dictionary/Dictionary.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Stage.h"
#include "ui/ActionHandler.h"
#include "ui/comps/popups/ErrorPopup.h"
#include "ui/comps/popups/InviteRules.h"
#include "ui/comps/popups/SimpleMessagePopup.h"
#include "ui/theme/FontFamily.h"
#include "utils/ApiHelper.h"
#include "utils/ErrorUtils.h"
#include "utils/FZAnalytics.h"
#include "utils/JsonUtil.h"

namespace fretzel {
namespace {

constexpr char DEFAULT_TITLE[] = "Help us spread the word..";
constexpr char DEFAULT_DESCRIPTION[] =
    "Guitar is more fun together. Enter your friends' email addresses below and we'll invite them to play.";
constexpr char DEFAULT_BUTTON_TEXT[] = "Invite";
constexpr char DEFAULT_THANKS[] = "Thank you!";

constexpr double SIZE_FACT = 0.65;
constexpr double WIDTH_HEIGHT_RATIO = 0.7;

// Of the stage's width.
constexpr double TITLE_FONT_RATIO = 0.024;
constexpr double TEXT_FONT_RATIO = 0.02;

/// Of the middle area's first height.
constexpr double TITLE_HEIGHT_RATIO = 0.12;
/// Of the inner height.
constexpr double CONTENT_HEIGHT_RATIO = 0.75;

// Of the inner width.
constexpr double TITLE_WIDTH_RATIO = 0.9;
constexpr double DESCRIPTION_WIDTH_RATIO = 0.7;
constexpr double NUMBER_WIDTH_RATIO = 0.06;
constexpr double FIELD_WIDTH_RATIO = 0.6;

constexpr double CONTENT_GAP = 4;
constexpr double ROW_BOTTOM_PADDING = 5;

std::string textOr(const Json& record, std::string_view key, const char* fallback) {
    const std::string text = JsonUtil::text(record, key);
    return text.empty() ? fallback : text;
}

TextFormat blackText(double fontRatio, TextAlign align) {
    return Dictionary::withEmbedFonts(
        {.font = FontFamily::ROPA_SANS, .size = stageWidth() * fontRatio, .align = align});
}

} // namespace

InviteViaEmailPopup::InviteViaEmailPopup(const Json& prompt, const OwnerRef& owner,
                                         std::function<void()> onClosed)
    : AbstractOkPopup(SIZE_FACT, WIDTH_HEIGHT_RATIO), _onClosed(owner.guard(std::move(onClosed))) {
    attachVerticalLayout();
    addTitle(textOr(prompt, ActionHandler::TITLE, DEFAULT_TITLE));
    Container& content = addContent(textOr(prompt, ActionHandler::DESCRIPTION, DEFAULT_DESCRIPTION));
    for (int left = InviteRules::fieldCount(prompt); left > 0; --left)
        addField(content);
    // The title and the content together outgrow the usual middle area, so the button row gives way.
    setMiddleFraction(_middleContainer.naturalSize().height / height());
    setButtonText(textOr(prompt, ActionHandler::BUTTON_TEXT, DEFAULT_BUTTON_TEXT));
    report("Invite Via Email Started");
}

void InviteViaEmailPopup::addTitle(std::string text) {
    add<Label>(std::move(text), blackText(TITLE_FONT_RATIO, TextAlign::Center))
        .setSize(width() * TITLE_WIDTH_RATIO, _middleContainer.height() * TITLE_HEIGHT_RATIO);
}

Container& InviteViaEmailPopup::addContent(std::string description) {
    auto& content = add<ScrollContainer>(Layout::column(Align::Center, Align::Center, CONTENT_GAP));
    content.setSize(width(), height() * CONTENT_HEIGHT_RATIO);

    const TextFormat format = blackText(TEXT_FONT_RATIO, TextAlign::Center);
    auto& label = content.add<Label>(std::move(description), format);
    label.setPadding({.bottom = format.size});
    label.setWordWrap(true);
    label.setWidth(width() * DESCRIPTION_WIDTH_RATIO);
    return content;
}

void InviteViaEmailPopup::addField(Container& content) {
    auto& row = content.add<Container>(Layout::row());
    row.setPadding({.bottom = ROW_BOTTOM_PADDING});
    row.add<Label>(std::to_string(_fields.size() + 1) + ") ", blackText(TEXT_FONT_RATIO, TextAlign::Left))
        .setWidth(width() * NUMBER_WIDTH_RATIO);

    auto& field = row.add<TextInput>();
    field.setKeyboard(TextInput::Keyboard::Email);
    field.setWidth(width() * FIELD_WIDTH_RATIO);
    field.entered.connect(this, [this] { action(); });
    _fields.push_back(&field);
}

void InviteViaEmailPopup::action() {
    std::vector<std::string> addresses;
    std::ranges::transform(_fields, std::back_inserter(addresses), &TextInput::text);
    if (const auto fault = InviteRules::firstFault(addresses))
        FZPopupManager::showWith<ErrorPopup>(*this, *fault);
    else
        ApiHelper::updateUserProfile({{ActionHandler::ACTION, {{"invite_by_email", addresses}}}}, this,
                                     std::bind_front(&InviteViaEmailPopup::onAnswer, this));
}

void InviteViaEmailPopup::onAnswer(const Json& answer) {
    if (ServerAnswer::isSuccess(answer)) {
        report("Invite Via Email Success");
        FZPopupManager::show<SimpleMessagePopup>(textOr(answer, "msg", DEFAULT_THANKS));
        FZPopupManager::hide(*this);
        _onClosed();
    } else if (ServerAnswer::isFailure(answer) &&
               ServerAnswer::errorCode(answer) == Constants::EMAILS_EXISTS_EXCEPTION) {
        FZPopupManager::show<SimpleMessagePopup>(InviteRules::alreadyRegisteredMessage(answer));
    } else {
        ErrorUtils::handleServerError(answer);
    }
}

void InviteViaEmailPopup::closeButtonAction() {
    report("Invite Via Email Canceled");
    _onClosed();
}

void InviteViaEmailPopup::report(const std::string& event) const {
    AppContext::analytics().track(
        event, {{"platform", AppContext::platform()}, {"Number Of Friends", _fields.size()}});
}

} // namespace fretzel
