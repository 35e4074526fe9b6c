#include "ui/comps/LevelSelector.h"

#include "context/AppContext.h"
#include "ui/comps/MarketText.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/IAppAssets.h"

#include <cmath>

namespace fretzel {
namespace {

constexpr Color BAR_COLOR = 0xECECEC;
/// As a fraction of the bar's height.
constexpr double CAPTION_FONT_SIZE = 0.42;

// Fractions of the bar's width.
constexpr double CAPTION_WIDTH = 0.085;
constexpr double MAX_BUTTON_WIDTH = 0.15;
constexpr double BUTTON_PADDING = 0.008;

} // namespace

LevelSelector::LevelSelector(double w, double h, const std::vector<LevelLabel>& levelLabels)
    : Container(Layout::row()) {
    setSize(w, h);
    setBackground(Skin::flat(BAR_COLOR));
    add<Label>("Level:", MarketText::format(h * CAPTION_FONT_SIZE, MarketText::MUTED, TextAlign::Center))
        .setWidth(std::floor(w * CAPTION_WIDTH));

    const double evenShare = (1 - CAPTION_WIDTH) / double(levelLabels.size() + 1);
    const double buttonWidth = std::floor(w * std::min(MAX_BUTTON_WIDTH, evenShare));
    addButton(ALL, buttonWidth);
    for (const LevelLabel& label : levelLabels)
        addButton(label.name, buttonWidth);
}

void LevelSelector::addButton(const std::string& label, double buttonWidth) {
    auto button = std::make_unique<Button>(label, FretzelButtonTheme::LEVEL_BTN);
    button->setSkin({Button::State::Selected},
                    Skin::picture(AppContext::appAssets()->marketLevelIndicator()));
    button->setSize(buttonWidth, height());
    button->setPadding(Padding::symmetric(0, width() * BUTTON_PADDING));
    button->triggered.connect(this, [this, label] {
        selectButton(label);
        levelSelected.dispatch(label);
    });
    _btnVector.push_back(&addChild(std::move(button)));
}

void LevelSelector::selectButton(const std::string& l) {
    for (Button* button : _btnVector)
        button->setSelected(button->label() == l);
}

void LevelSelector::setActiveButtons(const Labels& activeLabels) {
    for (Button* button : _btnVector)
        button->setEnabled(button->label() == ALL || activeLabels.contains(button->label()));
}

} // namespace fretzel
