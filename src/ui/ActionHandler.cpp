/*
 * Picks a prompt by the type in the server's action, shows it and calls back when it is over. The
 * outcomes of the Facebook invitation and the rating go to the user's profile, to analytics or to
 * both. The callback is bound to the caller's owner, whereas those two prompts run with an owner
 * that never ends, so their reports go out even if the caller has gone.
 */
#include "ui/ActionHandler.h"

#include "authenticate/IAuthenticateService.h"
#include "context/AppContext.h"
#include "context/BuildSettings.h"
#include "platform/runtime/Runtime.h"
#include "ui/comps/popups/FZPopupManager.h"
#include "ui/comps/popups/InviteViaEmailPopup.h"
#include "ui/comps/popups/OneButtonPopup.h"
#include "utils/ApiHelper.h"
#include "utils/FZAnalytics.h"
#include "utils/JsonUtil.h"

namespace fretzel {
namespace {

using Done = std::function<void()>;

constexpr char INVITATION_TITLE[] = "Invite your friends to use Fretzel";
constexpr char INVITATION_MESSAGE[] = "Play on guitar with Fretzel. It's fast fun and free.";

// Approval records the friends themselves in the profile but only their number in analytics: three
// friends give a list of three and the count 3.
void reportInvitation(const FriendInvitation& invitation) {
    Json outcome = {{"type", Constants::INVITE_FRIENDS_FB_LOGIN}};
    if (invitation.isApproved) {
        outcome[Constants::STATUS] = Constants::STATUS_SUCCESS;
        outcome["friends"] = invitation.friends;
        ApiHelper::updateUserProfile({{"invite_friends", outcome}});
        AppContext::analytics().track("Invite Facebook Friends",
                                      {{"number of friends", invitation.friends.size()}});
    } else {
        outcome[Constants::STATUS] = Constants::STATUS_FAIL;
        ApiHelper::updateUserProfile({{"invite_friends Approved", outcome}});
        AppContext::analytics().track("Cancel Invite Facebook Friends");
    }
}

// Without a Facebook login there is no one to invite as, so the prompt counts as over at once and
// nothing is reported.
void inviteFriends(const Done& done) {
    const auto service = AppContext::authenticateService();
    if (!service->isFacebookAuthenticated()) {
        done();
        return;
    }
    // The handler copies `done`, as the answer can come after this function has returned.
    service->inviteFacebokFriends(INVITATION_TITLE, INVITATION_MESSAGE, OwnerRef::forever(),
                                  [done](const FriendInvitation& invitation) {
                                      reportInvitation(invitation);
                                      done();
                                  });
}

void trackRating(const std::string& event) {
    AppContext::analytics().track(event, {{"platform", AppContext::platform()}});
}

// Reports the start, then leaves the popup with two handlers, one for each outcome. Both hold
// their own copy of `done`, and neither refers to `action`, whose texts are read here.
void askForRating(const Json& action, const Done& done) {
    const auto rate = [done] {
        Runtime::system().openUrl(AppContext::settings().googlePlayUrl);
        done();
        // Stored as {"action": {"rate_us": true}}. Declining leaves the profile alone and is only
        // tracked.
        ApiHelper::updateUserProfile({{ActionHandler::ACTION, {{"rate_us", true}}}});
        trackRating("Rate Us Success");
    };
    const auto decline = [done] {
        done();
        trackRating("Rate Us Canceled");
    };
    trackRating("Rate Us Started");
    FZPopupManager::show<OneButtonPopup>(JsonUtil::text(action, ActionHandler::MESSAGE),
                                         JsonUtil::text(action, ActionHandler::BUTTON_TEXT),
                                         OwnerRef::forever(), rate, decline);
}

} // namespace

ActionHandler::ActionHandler(const Json& data) : _action(JsonUtil::object(data, ACTION)) {}

void ActionHandler::process(OwnerRef owner, std::function<void()> callback) const {
    // Once the owner has ended, calling this does nothing, so the prompts need not check for it.
    const Done done = owner.guard(std::move(callback));
    // A type that matches none of the branches ends in the last one, which calls back before this
    // method returns.
    const std::string type = JsonUtil::text(_action, "type");
    if (type == "fb_invite")
        inviteFriends(done);
    else if (type == "rate_us")
        askForRating(_action, done);
    else if (type == "invite_via_email")
        FZPopupManager::show<InviteViaEmailPopup>(_action, owner, done);
    else
        done();
}

} // namespace fretzel
