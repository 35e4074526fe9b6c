/*
 * Drives the Facebook adapter through a scripted social network. A test calls the adapter,
 * dispatches the events that the network would raise, and compares the collected answers with the
 * requests recorded in social.calls. Cancelling, failing and completing are separate events, so a
 * test can send several of them to one request and see which are answered.
 */
#include "authenticate/AndroidFacebook.h"

#include "context/AppContext.h"
#include "context/BuildSettings.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class AndroidFacebookTest : public testing::Test {
protected:
    IFacebook::LoginCallback keepResult() {
        return [this](const IFacebook::LoginResult& result) { results.push_back(result); };
    }

    TestRuntime runtime;
    TestSocialNetwork& social = runtime.socialNetwork();
    std::vector<IFacebook::LoginResult> results;
    // Declared last and so destroyed first: the callbacks tied to it append to results, which must
    // still exist while they can run.
    Owner owner;
};

TEST_F(AndroidFacebookTest, LogsInOnceAndKeepsTheSessionUntilReset) {
    AndroidFacebook facebook;
    facebook.authenticate(owner, keepResult());
    // Cancelling adds no result and leaves the request open, so the failure and the later success
    // both reach this one callback.
    social.loginCancelled.dispatch();
    social.loginFailed.dispatch({"No network", 7});
    social.completeLogin("token");
    // The session is still held, so this is answered at once and no second "login email" is
    // recorded.
    facebook.authenticate(owner, keepResult());
    EXPECT_THAT(results, ElementsAre(FieldsAre(false, "No network", 7), FieldsAre(true, "", 0),
                                     FieldsAre(true, "", 0)));

    int logouts = 0;
    // Answered without waiting for completeLogout, and the access token stays readable afterwards.
    facebook.logout([&] { ++logouts; });
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(facebook.fbUser().accessToken, "token");

    facebook.reset(owner, [&] { ++logouts; });
    // The callback of the first reset is not run once this one has followed: the count is still 1
    // after completeLogout.
    facebook.reset(owner, {});
    social.completeLogout();
    EXPECT_EQ(logouts, 1);
    EXPECT_THAT(social.calls, ElementsAre("init " + AppContext::settings().facebookAppId, "login email",
                                          "logout", "logout"));
}

TEST_F(AndroidFacebookTest, RefusedPermissionCountsOnlyAfterANewLogin) {
    AndroidFacebook facebook;
    std::vector<bool> granted;
    const auto ask = [&] {
        facebook.askPublishPermissions(
            owner, [&](const auto& result) { granted.push_back(result.isAuthenticated); });
    };
    ask();
    EXPECT_THAT(std::exchange(granted, {}), ElementsAre(false));

    social.completeLogin("token");
    ask();
    EXPECT_EQ(social.calls.back(), "requestPublishPermissions publish_actions");
    // One request hears all four events. The first refusal gives false, the grant and the login
    // give true, and the refusal after that login gives true as well.
    social.publishPermissionRefused.dispatch();
    social.publishPermissionGranted.dispatch();
    social.loggedIn.dispatch();
    social.publishPermissionRefused.dispatch();
    EXPECT_THAT(granted, ElementsAre(false, true, true, true));
}

TEST_F(AndroidFacebookTest, InvitationNamesTheFriendsOnly) {
    AndroidFacebook facebook;
    std::vector<FriendInvitation> invitations;
    facebook.inviteYourFriends("Title", "Message", owner,
                               [&](const auto& result) { invitations.push_back(result); });
    EXPECT_EQ(social.calls.back(), "showRequestDialog Message Title");

    // Only the "to[...]" entries become friends, so the request id 991 must not appear among them.
    social.dialogFinished.dispatch({{"request", "991"}, {"to[0]", "17"}, {"to[1]", "23"}});
    social.dialogCancelled.dispatch();
    social.dialogFailed.dispatch({"No network", 7});
    EXPECT_THAT(invitations, ElementsAre(FieldsAre(true, testing::UnorderedElementsAre("17", "23")),
                                         FieldsAre(false, IsEmpty()), FieldsAre(false, IsEmpty())));
}

TEST_F(AndroidFacebookTest, IsInertWithoutTheExtension) {
    // Set before the adapter is constructed, so that it never meets a supported extension; not
    // even "init" may be recorded.
    social.supported = false;
    social.token = "stale";
    AndroidFacebook facebook;
    facebook.authenticate(owner, keepResult());
    facebook.reset(owner, {});
    facebook.inviteYourFriends("Title", "Message", owner, {});
    facebook.publishInstall();
    facebook.askPublishPermissions(owner, keepResult());

    EXPECT_THAT(results, ElementsAre(FieldsAre(false, "", 0)));
    EXPECT_THAT(facebook.fbUser().accessToken, IsEmpty());
    EXPECT_THAT(social.calls, IsEmpty());
}

} // namespace
} // namespace fretzel::test
