/*
 * Reads the level labels out of the server's settings, in their order there.
 */
#include "model/AppProperties.h"

namespace fretzel {

std::vector<LevelLabel> AppProperties::marketLabel() const {
    std::vector<LevelLabel> labels;
    // The field is a text that itself holds JSON, hence the parse.
    const auto records = JsonUtil::parse(JsonUtil::text(data(), "market_label"));
    if (!records || !records->is_array())
        return labels;
    for (const Json& record : *records)
        if (record.is_object())
            labels.push_back({JsonUtil::text(record, "name"), JsonUtil::integer(record, "max_level")});
    return labels;
}

} // namespace fretzel
