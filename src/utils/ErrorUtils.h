#pragma once

#include <nlohmann/json.hpp>

namespace fretzel {

class ErrorUtils {
public:
    ErrorUtils() = delete;

    /// Shows the error popup with the text of the answer's error code, or the general error text when the
    /// code has none.
    static void handleServerError(const nlohmann::json& data);
};

} // namespace fretzel
