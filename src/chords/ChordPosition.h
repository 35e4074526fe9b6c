#pragma once

#include "chords/StringPosition.h"

#include <string>

namespace fretzel {

/// The key of a chord shape in the dictionary.
class ChordPosition {
public:
    explicit ChordPosition(const StringPosition& frets);

    /// The six frets joined by blanks, low E first, as in "-1 3 2 0 1 0".
    [[nodiscard]] const std::string& getKey() const { return _key; }

private:
    std::string _key;
};

} // namespace fretzel
