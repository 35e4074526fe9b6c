#pragma once

#include "ui/screens/AppScreen.h"

namespace fretzel {

struct ScreenEntry {
    std::string id;
    std::function<std::unique_ptr<AppScreen>()> make;
    /// Where the screen may lead.
    std::vector<NavigationEvent> events;
};

using ScreenTable = std::vector<ScreenEntry>;

[[nodiscard]] ScreenTable applicationScreens();

} // namespace fretzel
