/*
 * Renews an expired session in steps: log out, wait for the stored credentials, log in with them
 * and, when no user is set, fetch the profile. Callers that join meanwhile share the run and its
 * one result.
 */
#include "utils/SessionRevalidation.h"

#include "authenticate/IAuthenticateService.h"
#include "context/AppContext.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "utils/LocalStorage.h"
#include "utils/LoginHelper.h"

#include <utility>

namespace fretzel {
namespace {

constexpr char TRACE_PREFIX[] = "[revalidate session]: ";

} // namespace

void SessionRevalidation::join(Waiter waiter) {
    _waiters.push_back(std::move(waiter));
    // A list that is not empty marks a run under way: the first waiter starts it, later ones just
    // queue.
    if (_waiters.size() > 1)
        return;
    LoginHelper::logout(this, [this](const nlohmann::json&) {
        // At start-up the keychain may not have handed over the stored password yet.
        Runtime::credentials().whenLoaded(this, [this] { logInAgain(); });
    });
}

void SessionRevalidation::logInAgain() {
    const auto stored = LocalStorage::getLogin();
    const auto onAnswer = [this](const nlohmann::json& answer) { onLogin(answer); };
    if (!stored) {
        // Without a usable login the run still has to finish, or the waiters would stay queued and
        // block later runs.
        finish(false);
    } else if (stored->isFacebookUser) {
        trace(TRACE_PREFIX, "logging in with facebook");
        const auto service = AppContext::authenticateService();
        LoginHelper::fbSpringCheck(this, onAnswer, service ? service->fbAccessToken() : std::nullopt);
    } else if (stored->regular && stored->regular->password) {
        trace(TRACE_PREFIX, "logging in with the e-mail ", stored->regular->user);
        LoginHelper::login(stored->regular->user, *stored->regular->password, this, onAnswer);
    } else {
        trace(TRACE_PREFIX, "have no info");
        finish(false);
    }
}

// A login alone is not enough: the run succeeds with a user already set or with a profile that can
// be fetched.
void SessionRevalidation::onLogin(const nlohmann::json& answer) {
    if (!ServerAnswer::isSuccess(answer))
        finish(false);
    else if (AppContext::user())
        finish(true);
    else
        LoginHelper::getUserProfile(
            this, [this](const nlohmann::json& profile) { finish(ServerAnswer::isSuccess(profile)); });
}

// A waiter that joins from a callback lands in the emptied member, so it is not called with this
// result.
void SessionRevalidation::finish(bool succeeded) {
    // Emptied first, so that a waiter may start the road again.
    for (const Waiter& waiter : std::exchange(_waiters, {}))
        waiter(succeeded);
}

} // namespace fretzel
