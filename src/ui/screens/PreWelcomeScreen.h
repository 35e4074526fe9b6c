#pragma once

#include "ui/screens/AppScreen.h"

namespace fretzel {

/// Says what the application does. It shows in place of the welcome screen until its button has been pressed.
class PreWelcomeScreen : public AppScreen {
protected:
    void draw() override;

private:
    /// Answers the bounds of the frame.
    Rect addPicture();
    void addTitle(const Rect& area);
    void addStartButton(const Rect& area);
};

} // namespace fretzel
