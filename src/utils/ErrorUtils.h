#pragma once

#include <nlohmann/json.hpp>

namespace fretzel {

class ErrorUtils {
public:
    ErrorUtils() = delete;

    /// The text of the answer's error code, or the general error text when the code has none.
    [[nodiscard]] static std::string messageOf(const nlohmann::json& data);

    /// Shows the error popup with that text.
    static void handleServerError(const nlohmann::json& data);
};

} // namespace fretzel
