#pragma once

#include "ui/screens/AppScreen.h"

namespace fretzel {

/// The preferences and the account, one to a row. A preference is stored as soon as it changes.
class SettingsScreen : public AppScreen {
public:
    static constexpr const char* ID = ScreenId::SETTINGS_SCREEN;
    /// A row's height as a fraction of the stage's, and a control's as a fraction of its row's.
    static constexpr double STAGE_CONTAINER_RATIO = 0.105;
    static constexpr double BUTTON_CONTAINER_RATIO = 0.65;

protected:
    void initialize() override;
    void draw() override;

private:
    /// Appends a row with `label` at its left and `control` at its right. `label` may be null.
    Container& createItem(std::unique_ptr<DisplayObject> label, std::unique_ptr<DisplayObject> control);

    void addStageNameRow();
    void addLanguageRow();
    void addHandRow();
    void addThemeRow();
    void addButtonRow(std::string_view textKey, std::string_view style, std::function<void()> action);

    void setStageName(const std::string& name);
    void logOut();

    /// Null until the screen is drawn.
    Container* _rows = nullptr;
    Weak<Container> _stageNameRow;
};

} // namespace fretzel
