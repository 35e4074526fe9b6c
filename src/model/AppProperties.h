#pragma once

#include "model/RecordModel.h"

#include <vector>

namespace fretzel {

/// A label of the catalogue's level bar.
struct LevelLabel {
    std::string name;
    /// The highest course level that the label covers.
    int maxLevel = 0;

    bool operator==(const LevelLabel&) const = default;
};

/// The application's settings on the server.
class AppProperties : public RecordModel {
public:
    static constexpr int DEFAULT_PASS_SCORE = 70;

    using RecordModel::RecordModel;

    /// The percentage that passes a lesson without a pass score of its own.
    [[nodiscard]] int passScore() const {
        return JsonUtil::integer(data(), "pass_score", DEFAULT_PASS_SCORE);
    }
    /// Empty unless the server sent a text that holds a JSON array.
    [[nodiscard]] std::vector<LevelLabel> marketLabel() const;
};

} // namespace fretzel
