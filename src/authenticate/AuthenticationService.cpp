/*
 * Runs the login roads and answers whoever waits for them. `begin` stores the waiter in
 * `_pending`, the steps then call one another through callbacks, and `finish` ends the road with
 * the result. The waits that the steps hand to `_road` can be dropped together, so a new road, a
 * reset or an ending leaves none of them to fire later. A failed social login or token check may
 * lead through a logout to one more offer, as long as `_mayRetry` allows it.
 */
#include "authenticate/AuthenticationService.h"

#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "utils/LoginHelper.h"

#include <utility>

namespace fretzel {
namespace {

constexpr char TRACE_PREFIX[] = "[AuthenticationService] ";

/// How long the social network may take to report a logout. With no session to close it reports none.
constexpr Seconds LOGOUT_PATIENCE{5};

// A failure that carries no error code keeps the default 0 and is not retried.
bool isWorthRetrying(const IFacebook::LoginResult& failure) {
    return failure.code != 0 && failure.code != SocialError::LOGIN_UNAVAILABLE;
}

} // namespace

AuthenticationService::AuthenticationService(std::unique_ptr<IFacebook> facebook)
    : _facebook(std::move(facebook)) {
    // On a first offer the road is left waiting and just the queued permission requests get false.
    // On a retry `finish(false)` ends the road, which also takes down an overlay that nobody else
    // would remove.
    _facebook->loginCancelled.connect(this, [this] {
        if (_pending.isRetry)
            finish(false);
        else
            answerPermissionRequests(false);
    });
}

bool AuthenticationService::isAuthenticated() const {
    return _isAuthenticated;
}

void AuthenticationService::authenticate(OwnerRef owner, Callback callback) {
    begin(std::move(owner), std::move(callback));
    if (isFacebookAuthenticated()) {
        trace(TRACE_PREFIX, "trying auto log in with facebook");
        checkSocialToken();
    } else {
        trace(TRACE_PREFIX, "trying auto log in cookie");
        resumeServerSession();
    }
}

bool AuthenticationService::isFacebookAuthenticated() const {
    return _facebook->isFacebookAuthenticated();
}

void AuthenticationService::authenticateFbUser(OwnerRef owner, Callback callback) {
    begin(std::move(owner), std::move(callback));
    offerSocialLogin();
}

// The waiting callbacks are dropped without an answer. The empty callback passed on takes the
// place of the one the wrapper kept from an earlier reset.
void AuthenticationService::reset() {
    _road.cancelAll();
    _pending = {};
    _permissionRequests.clear();
    _isAuthenticated = false;
    _facebook->reset(this, {});
}

std::optional<std::string> AuthenticationService::fbAccessToken() const {
    std::string token = _facebook->fbUser().accessToken;
    return token.empty() ? std::nullopt : std::optional(std::move(token));
}

void AuthenticationService::askFacebookPublishPermissions(OwnerRef owner, Callback callback) {
    // The request must be queued before the call below: without a session the answer comes at
    // once, and would find the list without it.
    _permissionRequests.push_back(owner.guard(std::move(callback)));
    _facebook->askPublishPermissions(this, [this](const IFacebook::LoginResult& result) {
        answerPermissionRequests(result.isAuthenticated);
    });
}

void AuthenticationService::answerPermissionRequests(bool isGranted) {
    // The list is emptied before the first call, so a callback that asks again joins a new list
    // and waits for its own answer.
    for (const Callback& callback : std::exchange(_permissionRequests, {}))
        callback(isGranted);
}

void AuthenticationService::inviteFacebokFriends(const std::string& title, const std::string& message,
                                                 OwnerRef owner, InvitationCallback callback) {
    _facebook->inviteYourFriends(title, message, std::move(owner), std::move(callback));
}

void AuthenticationService::publishFacebookAddInstall() {
    _facebook->publishInstall();
}

/// The newcomer inherits the overlay of a road that it takes over.
void AuthenticationService::begin(OwnerRef owner, Callback callback) {
    // `isRetry` is left as it was, like the overlay flag, so cancelling a retried login still ends
    // the road after a newcomer has taken it over.
    _road.cancelAll();
    _pending.owner = std::move(owner);
    _pending.callback = std::move(callback);
}

void AuthenticationService::finish(bool succeeded) {
    _road.cancelAll();
    // A failure does not undo an earlier success: true stays true after `finish(false)`. `reset`
    // and `retrySocialLogin` are what clear it.
    _isAuthenticated = _isAuthenticated || succeeded;
    // Taken out before the callback runs, because the callback may begin a new road, whose waiter
    // must not be wiped.
    const Pending pending = std::exchange(_pending, {});
    if (pending.callback && pending.owner.alive())
        pending.callback(succeeded);
    else if (pending.showsOverlay)
        AppContext::presenter().postLoad();
}

void AuthenticationService::resumeServerSession() {
    LoginHelper::getUserProfile(_road, [this](const nlohmann::json& profile) {
        if (ServerAnswer::isSuccess(profile))
            finish(true);
        else
            LoginHelper::reValidateSession(
                _road, [this] { finish(true); }, [this] { finish(false); });
    });
}

void AuthenticationService::offerSocialLogin() {
    _facebook->authenticate(_road, [this](const IFacebook::LoginResult& result) { onSocialLogin(result); });
}

void AuthenticationService::onSocialLogin(const IFacebook::LoginResult& result) {
    _road.cancelAll(); // The wrapper keeps its callback, and would call it for any later event too.
    if (result.isAuthenticated) {
        // Set before the token check, so that `finish` knows of the overlay however the check
        // ends.
        _pending.showsOverlay = true;
        AppContext::presenter().preLoad(AppContext::getText(Dictionary::LBL_BUSY_CONTROL_LOGIN_FACEBOOK_TXT));
        // The order of the two conditions matters: a failure not worth retrying leaves the
        // allowance unspent for a later one.
        checkSocialToken();
    } else if (isWorthRetrying(result) && useRetryAllowance()) {
        logOutAndRetry();
    } else {
        finish(false);
    }
}

void AuthenticationService::checkSocialToken() {
    LoginHelper::fbSpringCheck(
        _road, [this](const nlohmann::json& answer) { onSocialTokenChecked(answer); }, fbAccessToken());
}

void AuthenticationService::onSocialTokenChecked(const nlohmann::json& answer) {
    if (ServerAnswer::isSuccess(answer)) {
        // An accepted token renews the allowance, even if loading the profile then fails.
        _mayRetry = true;
        trace(TRACE_PREFIX, "successfully loged in with FB");
        LoginHelper::getUserProfile(
            _road, [this](const nlohmann::json& profile) { finish(ServerAnswer::isSuccess(profile)); });
    } else if (useRetryAllowance()) {
        _facebook->logout([this] { logOutAndRetry(); });
    } else {
        finish(false);
    }
}

bool AuthenticationService::useRetryAllowance() {
    // The first call gives true and the next ones false until a token is accepted, which keeps
    // failing logins from going round in a loop.
    return std::exchange(_mayRetry, false);
}

void AuthenticationService::logOutAndRetry() {
    // The server's answer is not looked at; the retry goes on whatever it says.
    LoginHelper::logout(_road, [this](const nlohmann::json&) { retrySocialLogin(); });
}

void AuthenticationService::retrySocialLogin() {
    _isAuthenticated = false;
    // Started before the reset, whose callback cancels it. Set afterwards, it could outlive a
    // report that comes at once and end the new login after five seconds.
    Runtime::clock().after(_road, LOGOUT_PATIENCE, [this] { finish(false); });
    _facebook->reset(_road, [this] {
        _road.cancelAll(); // The user may take any time over the login.
        _pending.isRetry = true;
        offerSocialLogin();
    });
}

} // namespace fretzel
