#pragma once

#include "platform/controls/Button.h"

namespace fretzel {

class PlayEndModel;

/// The ways on from a lesson's results, in equal cells: back to the courses, share, try again after a pass,
/// and the next step while the course has one.
class ResultsButtons final : public Sprite {
public:
    enum class Choice { BackToCourses, Share, TryAgain, NextStep };

    /// `model` has decided the outcome, and is not kept.
    ResultsButtons(double width, const PlayEndModel& model);

    [[nodiscard]] Button& shareButton() const { return *_shareButton; }

    Signal<Choice> chosen;

private:
    Button& addButton(Choice choice, std::string label, std::string_view styleName);
    void placeButtons();

    Button* _shareButton = nullptr;
};

} // namespace fretzel
