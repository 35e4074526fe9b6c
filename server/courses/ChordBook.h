#pragma once

#include "courses/TextFile.h"

namespace fretzel::server {

inline constexpr int STRING_COUNT = 6;
/// The application cannot recognise notes above this fret.
inline constexpr int HIGHEST_FRET = 15;

/// One string played at one fret.
struct Position {
    int string = 1; ///< 1 is the high e, 6 the low E.
    int fret = 0;
    int finger = 0; ///< Of the fretting hand, 1 to 4; 0 for none.
};

/// The chord shapes that lessons may call by name.
class ChordBook {
public:
    explicit ChordBook(const TextFile& file);

    /// The sounding strings from the lowest up; empty for an unknown name.
    std::vector<Position> shape(const std::string& name) const;

private:
    std::map<std::string, std::vector<Position>> _shapes;
};

} // namespace fretzel::server
