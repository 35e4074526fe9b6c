#pragma once

#include <nlohmann/json.hpp>

namespace fretzel::server {

/// The application looks these up in its language files, and knows some of them by name.
namespace error {
inline constexpr const char* BAD_REQUEST = "bad_request";
inline constexpr const char* NOT_FOUND = "not_found";
inline constexpr const char* SERVER_ERROR = "server_error";
inline constexpr const char* NO_SESSION = "no_active_session";
inline constexpr const char* LOGIN_REFUSED = "invalid_email_address";
inline constexpr const char* WRONG_PASSWORD = "wrong_password";
inline constexpr const char* PASSWORD_REQUIRED = "password_required";
inline constexpr const char* BAD_EMAIL = "MSG_REGISTER_EMAIL_ERROR";
inline constexpr const char* EMAIL_TAKEN = "email_already_registered";
inline constexpr const char* INVITED_ARE_MEMBERS = "EmailsExistsException";
inline constexpr const char* BAD_STAGE_NAME = "stage_name_invalid";
inline constexpr const char* BAD_PICTURE = "picture_invalid";
inline constexpr const char* NO_SOCIAL_NETWORK = "social_network_unavailable";
} // namespace error

/// Thrown by a handler to undo all that its request has changed and give this answer.
struct Refusal {
    explicit Refusal(const char* code, nlohmann::json details = nlohmann::json::object())
        : answer(std::move(details)) {
        answer["status"] = "fail";
        answer["error"] = code;
    }

    nlohmann::json answer;
};

} // namespace fretzel::server
