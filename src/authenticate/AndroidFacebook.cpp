/*
 * Turns the signals of the social extension into answers to the callbacks that callers leave here.
 * The constructor initialises the extension and connects the signals; each request then stores its
 * callback first and calls the extension after, so that even an immediate signal finds it. One
 * callback is kept for each kind, and a newer request replaces it. Logging in and asking for
 * publish permission share `_loginCallback`.
 */
#include "authenticate/AndroidFacebook.h"

#include "context/AppContext.h"
#include "context/BuildSettings.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace fretzel {
namespace {

constexpr char TRACE_PREFIX[] = "[AndroidFacebook] ";
/// The one entry of the friend-request dialog's result that is no friend.
constexpr std::string_view REQUEST_ID_ENTRY = "request";

ISocialNetwork& extension() {
    return Runtime::socialNetwork();
}

/// Takes a copy, since a callback may well replace the kept one that it is.
template <typename Callback, typename... Arguments>
void notify(Callback callback, const Arguments&... arguments) {
    if (callback)
        callback(arguments...);
}

// The entries request=77, a=12 and b=34 give the friends 12 and 34. A finished dialog counts as
// approved even when it names no friend.
FriendInvitation invitationOf(const ISocialNetwork::DialogResult& result) {
    FriendInvitation invitation{.isApproved = true};
    for (const auto& [name, value] : result)
        if (name != REQUEST_ID_ENTRY)
            invitation.friends.push_back(value);
    return invitation;
}

} // namespace

AndroidFacebook::AndroidFacebook() {
    // Without support no signal is connected, and the methods check for support themselves before
    // they ask the extension for anything.
    if (!extension().isSupported()) {
        trace(TRACE_PREFIX, "Extension is not supported on this platform.");
        return;
    }
    trace(TRACE_PREFIX, "Initializing the extension.");
    extension().init(AppContext::settings().facebookAppId);
    listenToSession();
    listenToRequests();
    trace(TRACE_PREFIX, "Extension initialized.");
}

// Several signals answer `_loginCallback`, and it is not cleared after a call, so it can be called
// again until another request replaces it. A cancelled login does not answer it, but goes out
// through the `loginCancelled` signal of this class.
void AndroidFacebook::listenToSession() {
    extension().loggedIn.connect(this, [this] {
        _loggedInSincePermissionRequest = true;
        trace(TRACE_PREFIX, "Logged in to facebook!");
        notify(_loginCallback, LoginResult{true});
    });
    extension().loggedOut.connect(this, [this] {
        trace(TRACE_PREFIX, "Logged out of facebook.");
        notify(_logoutCallback);
    });
    extension().loginCancelled.connect(this, [this] {
        trace(TRACE_PREFIX, "Canceled facebook login.");
        loginCancelled.dispatch();
    });
    extension().loginFailed.connect(this, [this](const SocialError& error) {
        // The result tells whether a session is open now, not simply false: a failure during an
        // open session reports true together with the error.
        notify(_loginCallback, LoginResult{isFacebookAuthenticated(), error.message, error.code});
        trace(TRACE_PREFIX, "Login failed:", error.message);
    });
    extension().publishPermissionGranted.connect(this, [this] { notify(_loginCallback, LoginResult{true}); });
    // A refusal still counts as a login if one came after the request. Request, login, refusal
    // gives true; request, refusal gives false.
    extension().publishPermissionRefused.connect(
        this, [this] { notify(_loginCallback, LoginResult{_loggedInSincePermissionRequest}); });
}

// The three ends of the dialog all answer `_requestCallback`. Cancelling and failing both give a
// default `FriendInvitation`, so the caller cannot tell them apart.
void AndroidFacebook::listenToRequests() {
    extension().dialogFinished.connect(this, [this](const ISocialNetwork::DialogResult& result) {
        trace(TRACE_PREFIX, "Request dialog finished.");
        notify(_requestCallback, invitationOf(result));
    });
    extension().dialogCancelled.connect(this, [this] {
        trace(TRACE_PREFIX, "Request dialog canceled.");
        notify(_requestCallback, FriendInvitation{});
    });
    extension().dialogFailed.connect(this, [this](const SocialError& error) {
        trace(TRACE_PREFIX, "Request dialog failed:", error.message);
        notify(_requestCallback, FriendInvitation{});
    });
    // What a graph request says is left out: it can quote the access token.
    extension().graphResponded.connect(this,
                                       [](const std::string&) { trace(TRACE_PREFIX, "Graph response."); });
    extension().graphFailed.connect(
        this, [](const SocialError& error) { trace(TRACE_PREFIX, "Graph request failed:", error.code); });
}

// Support is checked first, so that an unsupported extension is never asked about its session.
bool AndroidFacebook::isFacebookAuthenticated() const {
    return extension().isSupported() && extension().isSessionOpen();
}

IFacebook::FbUser AndroidFacebook::fbUser() const {
    return {isFacebookAuthenticated() ? extension().accessToken() : std::string()};
}

// With a session open the callback runs before this returns; otherwise the login signals answer it
// later. The guard ties it to its owner.
void AndroidFacebook::authenticate(OwnerRef owner, LoginCallback callback) {
    _loginCallback = owner.guard(std::move(callback));
    if (isFacebookAuthenticated())
        notify(_loginCallback, LoginResult{true});
    else if (extension().isSupported())
        extension().login({"email"});
}

// Leaves the Facebook session open and only calls back. `reset` is what ends the session.
void AndroidFacebook::logout(const std::function<void()>& callback) {
    notify(callback);
}

// Answered by the `loggedOut` signal, not by this method.
void AndroidFacebook::reset(OwnerRef owner, std::function<void()> callback) {
    _logoutCallback = owner.guard(std::move(callback));
    if (extension().isSupported())
        extension().logout();
}

void AndroidFacebook::askPublishPermissions(OwnerRef owner, LoginCallback callback) {
    if (!isFacebookAuthenticated()) {
        // Answered directly, without touching `_loginCallback`, so a login still waiting keeps its
        // own callback.
        owner.guard(std::move(callback))(LoginResult{false});
        return;
    }
    // Cleared before each request, so that a login from before it does not count when the
    // permission is refused.
    _loggedInSincePermissionRequest = false;
    _loginCallback = owner.guard(std::move(callback));
    extension().requestPublishPermissions({"publish_actions"});
}

// The dialog takes the message before the title, the reverse of this method. Both are strings, so
// the compiler would not notice a swap.
void AndroidFacebook::inviteYourFriends(const std::string& title, const std::string& message, OwnerRef owner,
                                        InvitationCallback callback) {
    _requestCallback = owner.guard(std::move(callback));
    if (extension().isSupported())
        extension().showRequestDialog(message, title);
}

void AndroidFacebook::publishInstall() {
    if (extension().isSupported())
        extension().publishInstall();
}

} // namespace fretzel
