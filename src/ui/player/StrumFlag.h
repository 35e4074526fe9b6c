#pragma once

#include "platform/display/Sprite.h"

namespace fretzel {

/// The black flag that tells which string to play.
class StrumFlag : public Sprite {
public:
    explicit StrumFlag(double width);

    /// Reads "Strum E", and shows the flag if it was hidden.
    void addStrum(const std::string& stringName);
    /// Reads "Hit E again".
    void addHitAgain(const std::string& stringName);

private:
    void write(const std::string& before, const std::string& stringName, const std::string& after);

    Weak<Sprite> _words;
};

} // namespace fretzel
