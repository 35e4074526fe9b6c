#include "ui/comps/results/ResultsButtons.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "ui/screens/PlayEndModel.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

/// Of the stage's height.
constexpr double HEIGHT_RATIO = 0.075;
/// Of the stage's width; the other icons are scaled as much as this one.
constexpr double LEFT_ARROW_RATIO = 0.0125;
/// What a button leaves of its cell's width.
constexpr double CELL_SLACK = 5;

constexpr std::string_view PLAIN_STYLE = FretzelButtonTheme::PLAY_END_WHITE_FONT_BUTTON;

} // namespace

ResultsButtons::ResultsButtons(double width, const PlayEndModel& model) {
    using enum Button::IconPosition;
    setSize(width, stageHeight() * HEIGHT_RATIO);
    const auto assets = AppContext::appAssets();
    const double iconScale = stageWidth() * LEFT_ARROW_RATIO / assets->leftArrow()->width();

    addButton(Choice::BackToCourses, AppContext::getText(Dictionary::BTN_PLAY_END_BACK_TO_COURSES_TXT),
              PLAIN_STYLE)
        .setIcon(Skin::picture(assets->leftArrow(), iconScale), Left);
    _shareButton = &addButton(Choice::Share, model.shareButtonLabel(), FretzelButtonTheme::SHARE_BUTTON);
    _shareButton->setIcon(Skin::picture(assets->share(), iconScale), Right);
    if (model.passed())
        addButton(Choice::TryAgain, AppContext::getText(Dictionary::BTN_PLAY_END_TRY_AGAIN_TXT), PLAIN_STYLE);
    if (!model.finishedAllTracks())
        addButton(Choice::NextStep, model.nextStepButtonLabel(), PLAIN_STYLE)
            .setIcon(Skin::picture(assets->rightArrow(), iconScale), Right);
    placeButtons();
}

Button& ResultsButtons::addButton(Choice choice, std::string label, std::string_view styleName) {
    auto& button = add<Button>(std::move(label), styleName);
    button.triggered.connect(this, [this, choice] { chosen.dispatch(choice); });
    return button;
}

/// From the left of the first cell to the right of the last, so that the gaps come out equal.
void ResultsButtons::placeButtons() {
    const auto count = static_cast<double>(numChildren());
    const double buttonWidth = width() / count - CELL_SLACK;
    const double step = (width() - buttonWidth) / (count - 1);
    double x = 0;
    for (const auto& button : children()) {
        button->setBounds({x, 0, buttonWidth, height()});
        x += step;
    }
}

} // namespace fretzel
