/*
 * Sends the login, registration, logout and profile requests and applies their answers. A login
 * opens a session and reports it to analytics; the user comes later, when `getUserProfile` fetches
 * the profile and `adoptProfile` puts it into the context, the game and the stored login. Effects
 * on shared state run before the caller's callback, and that callback alone is tied to its owner.
 * Revalidation is handed to one shared `SessionRevalidation`, which callers join or abandon.
 */
#include "utils/LoginHelper.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "game/GameContext.h"
#include "game/GameStatus.h"
#include "http/HttpCaller.h"
#include "model/AppProperties.h"
#include "model/Scoring.h"
#include "model/User.h"
#include "platform/runtime/Runtime.h"
#include "utils/ErrorUtils.h"
#include "utils/FZAnalytics.h"
#include "utils/JsonUtil.h"
#include "utils/LocalStorage.h"
#include "utils/SessionRevalidation.h"

#include <memory>
#include <utility>

namespace fretzel {
namespace {

/// The road that overlapping revalidations share.
std::unique_ptr<SessionRevalidation>& revalidation() {
    static auto road = std::make_unique<SessionRevalidation>();
    return road;
}

constexpr char REMEMBER_ME[] = "_spring_security_remember_me";
/// The name by which the server knows this application at the social network.
constexpr char SOCIAL_APP_NAME[] = "TIMBERLUX";

/// A POST to the account address, behind the busy overlay when `busyTextKey` names its text.
void postToAccount(const std::string& path, const Json& fields, const char* busyTextKey,
                   AnswerCallback callback) {
    // The request belongs to no owner, so its answer is handled even after the calling screen has
    // gone. Callers must guard their own callback before passing it in.
    const bool showLoading = busyTextKey != nullptr;
    AppContext::caller().doPost(
        AppContext::getSecureServerName() + path, fields, OwnerRef::forever(), std::move(callback),
        showLoading,
        showLoading ? LoaderParams{AppContext::getText(busyTextKey), Constants::SCREENS_OVERLAY_OPACITY}
                    : LoaderParams{});
}

// An absent text is sent as an explicit null, so the key is still in the request.
Json textOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

void identify(const Json& answer) {
    AppContext::analytics().identify(JsonUtil::text(answer, "email"));
}

std::string campaignSource(const Json& answer) {
    return JsonUtil::text(answer, "campaign_source");
}

void registerSource(const Json& answer) {
    if (const std::string source = campaignSource(answer); !source.empty())
        AppContext::analytics().register_once({{"Source", source}});
}

// The source is registered before the event is tracked, because registered properties attach to
// later events only.
void reportLogin(const Json& answer, bool isSocial) {
    registerSource(answer);
    AppContext::analytics().name_tag(JsonUtil::text(answer, "email"));
    AppContext::analytics().track("Login",
                                  {{"platform", AppContext::platform()}, {"Facebook login", isSocial}});
}

// Shared by both ways of registering: a form account gets here from `createUser`, a social one
// from its first session.
void startNewAccount() {
    AppContext::analytics().people_increment("Register", 1);
    AppContext::setLeftPlayer(true);
}

// The user is identified first, so that the events which follow are reported under that identity.
// A new account reports three events, "Register start", "Register success" and "Login"; a known
// one reports just "Login".
void onSocialSessionOpened(const Json& answer) {
    identify(answer);
    if (JsonUtil::flag(answer, "is_new")) {
        for (const char* event : {"Register start", "Register success"})
            AppContext::analytics().track(event, {{"platform", AppContext::platform()}});
        startNewAccount();
    }
    reportLogin(answer, /*isSocial=*/true);
}

// A social login stores its flag alone. Otherwise the account is stored if the profile carries a
// password; without one, the stored login stays as it was.
void storeLogin(const User& user, const Json& profile) {
    if (user.isFbLogin())
        LocalStorage::setLoginFB(true);
    else if (const std::string password = JsonUtil::text(profile, "password"); !password.empty())
        LocalStorage::setLoginRegular({user.email(), password});
}

// The order matters. The user must be in the context and have its source before `people_set`,
// which reads both from there, and `setIsFbLogin` must come before `storeLogin`, which chooses by
// it.
void adoptProfile(const Json& profile) {
    const auto user = std::make_shared<User>(JsonUtil::object(profile, "user"));
    AppContext::setUser(user);
    user->setIsFbLogin(JsonUtil::flag(profile, "is_fb_login"));
    user->setSource(campaignSource(profile));

    registerSource(profile);
    AppContext::analytics().register_once({{"facebook user", user->isFbUser()}});
    AppContext::analytics().people_set();

    storeLogin(*user, profile);
    user->setIsNew(JsonUtil::flag(profile, "is_new"));
    GameContext::getGameStatus().setScoring(std::make_unique<Scoring>(JsonUtil::object(profile, "scoring")));
    AppContext::setAppProperties(
        std::make_shared<AppProperties>(JsonUtil::object(profile, "app_properties")));
}

/// The answer of a profile fetch, as a failure when it claims success but has no user.
Json checkedProfile(const Json& answer) {
    // Without this check a success with no user would make `adoptProfile` build a `User` from an
    // empty object and replace the current one.
    const bool lacksUser = ServerAnswer::isSuccess(answer) && !JsonUtil::field(answer, "user").is_object();
    return lacksUser ? ServerAnswer::failure(ServerAnswer::UNREADABLE) : answer;
}

} // namespace

void LoginHelper::login(const std::string& email, const std::string& password, OwnerRef owner,
                        AnswerCallback callback) {
    const Json fields = {{"j_username", email},
                         {"j_password", password},
                         {REMEMBER_ME, true},
                         {"json", true},
                         {"mobile", true}};
    // The guard wraps the callback alone, so the analytics calls below run whether or not the
    // owner is still there.
    postToAccount("/j_spring_security_check", fields, Dictionary::LBL_BUSY_CONTROL_LOGIN_TXT,
                  [callback = owner.guard(std::move(callback))](const Json& answer) {
                      if (ServerAnswer::isSuccess(answer)) {
                          identify(answer);
                          reportLogin(answer, /*isSocial=*/false);
                      }
                      callback(answer);
                  });
}

// `text` turns a boolean into its spelling, so both {"success": true} and {"success": "true"} are
// accepted by the second test.
bool LoginHelper::isAccepted(const Json& answer) {
    return ServerAnswer::isSuccess(answer) || JsonUtil::text(answer, "success") == "true";
}

void LoginHelper::logout(OwnerRef owner, AnswerCallback callback) {
    AppContext::caller().doGet(AppContext::getServerName() + "/j_spring_security_logout", nullptr,
                               std::move(owner), std::move(callback), /*showLoading=*/false);
}

void LoginHelper::dropSessionCookies() {
    Runtime::http().clearCookies(AppContext::getServerName());
}

void LoginHelper::fbSpringCheck(OwnerRef owner, AnswerCallback callback,
                                const std::optional<std::string>& accessToken) {
    const Json fields = {{"json", true},
                         {REMEMBER_ME, true},
                         {"app", SOCIAL_APP_NAME},
                         {"accessToken", textOrNull(accessToken)},
                         {"platform", AppContext::platform()}};
    // With no busy text the request runs without the overlay.
    postToAccount("/j_spring_facebook_security_check", fields, /*busyTextKey=*/nullptr,
                  [callback = owner.guard(std::move(callback))](const Json& answer) {
                      // Registration and login are reported before the callback, which also gets
                      // failures and has to tell them apart itself.
                      if (ServerAnswer::isSuccess(answer))
                          onSocialSessionOpened(answer);
                      callback(answer);
                  });
}

void LoginHelper::createUser(const std::string& userEmail, const std::string& password,
                             const std::optional<std::string>& stageName, OwnerRef owner,
                             AnswerCallback callback) {
    const Json fields = {{"email", userEmail},
                         {"password", password},
                         {"stage_name", textOrNull(stageName)},
                         {"platform", AppContext::platform()}};
    // The owner is captured unguarded, to be handed on to `login`, which guards the callback. Even
    // if the owner ends while the account is being created, the login still follows and a refusal
    // still shows its popup.
    postToAccount("/API/mobile/createUser", fields, Dictionary::LBL_BUSY_CONTROL_REGISTERING_TXT,
                  [userEmail, password, owner, callback = std::move(callback)](const Json& answer) {
                      if (!ServerAnswer::isSuccess(answer)) {
                          ErrorUtils::handleServerError(answer);
                          return;
                      }
                      identify(answer);
                      // Counted before the login is sent, so the registration is recorded even if
                      // that login fails.
                      startNewAccount();
                      login(userEmail, password, owner, callback);
                  });
}

void LoginHelper::getUserProfile(OwnerRef owner, AnswerCallback callback) {
    AppContext::caller().doJSONGet(
        AppContext::getSecureServerName() + "/api/v2/user/profile", nullptr, OwnerRef::forever(),
        [callback = owner.guard(std::move(callback))](const Json& answer) {
            // From here on the checked profile is used, not the raw answer, so the callback sees a
            // success without a user as a failure.
            const Json profile = checkedProfile(answer);
            // Adopted before the callback runs, so the callback can already read the new user from
            // the context.
            if (ServerAnswer::isSuccess(profile))
                adoptProfile(profile);
            callback(profile);
        },
        /*showLoading=*/false);
}

void LoginHelper::abandonSessionRevalidation() {
    // The new road is in place before the old one is destroyed at the end of this function.
    // `revalidation()` is therefore not left null, and a call made during that destruction would
    // join the new road.
    const auto previous = std::exchange(revalidation(), std::make_unique<SessionRevalidation>());
}

void LoginHelper::reValidateSession(OwnerRef owner, std::function<void()> successCallback,
                                    std::function<void()> errorCallback) {
    // Each caller's pair of callbacks is guarded by its own owner, so an owner that ends does not
    // silence the others who joined the same road.
    revalidation()->join([onSuccess = owner.guard(std::move(successCallback)),
                          onError = owner.guard(std::move(errorCallback))](bool succeeded) {
        succeeded ? onSuccess() : onError();
    });
}

} // namespace fretzel
