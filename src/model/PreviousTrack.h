#pragma once

#include <string>

namespace fretzel {

/// The result of the lesson that ended last, which goes to the server with the next score.
class PreviousTrack {
public:
    std::string id;
    int scorePercentage = 0;
    int courseId = 0;
};

} // namespace fretzel
