#pragma once

#include "http/ServerAnswer.h"
#include "platform/runtime/Owner.h"

#include <functional>
#include <optional>
#include <string>

namespace fretzel {

/// The server's login protocol. The session itself lives in the HTTP client's cookies. What an answer does to
/// the context, the stored login and analytics happens even when the callback's owner has ended.
class LoginHelper {
public:
    LoginHelper() = delete;

    /// The form login, behind the busy overlay. It opens a session but sets no user.
    static void login(const std::string& email, const std::string& password, OwnerRef owner,
                      AnswerCallback callback);

    /// Whether the answer of a form login lets the user in; the server has two ways of saying so.
    [[nodiscard]] static bool isAccepted(const nlohmann::json& answer);

    /// Ends the session on the server. The callback gets the raw text of the answer, or a failure.
    static void logout(OwnerRef owner, AnswerCallback callback);

    /// Drops the server's cookies on this device, so that a logout holds even if the server never heard of
    /// it.
    static void dropSessionCookies();

    /// Turns a social-network access token into a session.
    static void fbSpringCheck(OwnerRef owner, AnswerCallback callback,
                              const std::optional<std::string>& accessToken);

    /// Creates an account and logs in to it; the callback gets the answer of that login. A refused account
    /// shows the error popup instead, and the callback is not called.
    static void createUser(const std::string& userEmail, const std::string& password,
                           const std::optional<std::string>& stageName, OwnerRef owner,
                           AnswerCallback callback);

    /// Fetches the profile. On success the context has its user and application properties, the game its
    /// scoring, and the login is stored, all before the callback; a failure changes nothing.
    static void getUserProfile(OwnerRef owner, AnswerCallback callback);

    /// Logs out, then in again with the stored login, and fetches the profile when there is no user. Calls
    /// one of the two callbacks, once. Calls that overlap share one road to the server.
    static void reValidateSession(OwnerRef owner, std::function<void()> successCallback,
                                  std::function<void()> errorCallback);
    /// Abandons a revalidation under way without calling its callbacks; the next call starts anew.
    static void abandonSessionRevalidation();
};

} // namespace fretzel
