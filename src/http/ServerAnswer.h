#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace fretzel {

/// Receives the one answer of a request: a JSON object with "status" and, on a failure, "error". Everything
/// else in it is as the server sent it, so it is read through the safe readers.
using AnswerCallback = std::function<void(const nlohmann::json& answer)>;

/// The shape that the server's answers and the HTTP layer's own failures share.
namespace ServerAnswer {

/// The error code of a request that got no whole answer.
inline constexpr std::string_view IO_ERROR = "ioError";
/// The error code of an answer that arrived but cannot be used.
inline constexpr std::string_view UNREADABLE = "complete";

[[nodiscard]] nlohmann::json failure(std::string_view code);

[[nodiscard]] bool isSuccess(const nlohmann::json& answer);
[[nodiscard]] bool isFailure(const nlohmann::json& answer);

/// The answer's "error"; empty when it has none.
[[nodiscard]] std::string errorCode(const nlohmann::json& answer);

/// Whether the request was refused because the server's session is gone.
[[nodiscard]] bool isSessionExpired(const nlohmann::json& answer);

/// Whether the failure is the HTTP layer's, and so says nothing about what the server thinks of the request.
[[nodiscard]] bool isTransportFailure(const nlohmann::json& answer);

} // namespace ServerAnswer

} // namespace fretzel
