#pragma once

#include "model/AppProperties.h"
#include "platform/controls/Button.h"
#include "platform/controls/Container.h"

#include <set>

namespace fretzel {

/// The level bar: "ALL" and one button for each level label.
class LevelSelector final : public Container {
public:
    using Labels = std::set<std::string>;

    static constexpr char ALL[] = "ALL";

    LevelSelector(double w, double h, const std::vector<LevelLabel>& levelLabels);

    void selectButton(const std::string& l);
    /// Disables every other button but "ALL".
    void setActiveButtons(const Labels& activeLabels);

    /// Sent with the label of a button that was tapped.
    Signal<const std::string&> levelSelected;

private:
    void addButton(const std::string& label, double buttonWidth);

    std::vector<Button*> _btnVector;
};

} // namespace fretzel
