#pragma once

#include "utils/JsonUtil.h"

namespace fretzel {

/// The base of the typed views over the server's records. A field is read from the record at each access, by
/// the rules of `JsonUtil`, and setters write into it. Whoever shares a record shares its model.
///
/// A text that is only shown or passed on is empty when the record has none; one whose absence decides
/// something is optional.
class RecordModel {
public:
    /// Anything but an object reads as a record without keys.
    explicit RecordModel(Json data) : _data(JsonUtil::toRecord(std::move(data))) {}

    [[nodiscard]] const Json& data() const { return _data; }

protected:
    void write(const std::string& key, Json value) { _data[key] = std::move(value); }

private:
    Json _data;
};

} // namespace fretzel
