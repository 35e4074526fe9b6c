/*
 * Checks how an action in a server's answer becomes a prompt, and what is reported once the user
 * has dealt with it. Each test hands over an answer, plays the user or the social network, then
 * compares the callback count, the profile updates sent and the analytics events. The callback
 * must come exactly once per answer, whether or not there was a prompt.
 */
#include "ui/ActionHandler.h"

#include "context/BuildSettings.h"
#include "support/AppTest.h"
#include "ui/comps/popups/AbstractPopup.h"

namespace fretzel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ActionHandlerTest : public AppTest {
protected:
    // Drops what starting the app has logged, so the tests can compare whole lists of events.
    ActionHandlerTest() { analytics.calls.clear(); }

    void process(const Json& answer) {
        // The handler is a temporary and is gone before a prompt is answered, so what happens
        // later must not depend on it.
        ActionHandler(answer).process(owner, [this] { ++callbacks; });
    }

    // Reads all requests sent so far and keeps those with a `profile` parameter; nothing is
    // cleared, so updates add up during a test.
    std::vector<Json> profileUpdates() {
        std::vector<Json> updates;
        for (const SentRequest& request : app.runtime.http().requests())
            if (const auto profile = request.parameter("profile"))
                updates.push_back(Json::parse(*profile));
        return updates;
    }

    TestAnalytics& analytics = app.runtime.analytics();
    TestSocialNetwork& social = app.runtime.socialNetwork();
    int callbacks = 0;
};

TEST_F(ActionHandlerTest, CallsBackAtOnceWhenThereIsNothingToPrompt) {
    // Malformed actions count as none. The invitation is well formed, but no social token is set
    // here, so it too calls back at once.
    for (const char* answer : {R"({})", R"([])", R"({"action": null})", R"({"action": "rate_us"})",
                               R"({"action": {"type": 7}})", R"({"action": {"type": "fb_invite"}})"}) {
        process(Json::parse(answer));
        // Resets the count, so each answer has to call back once by itself.
        EXPECT_EQ(std::exchange(callbacks, 0), 1) << answer;
    }
    EXPECT_EQ(stage.find<AbstractPopup>(), nullptr);
    EXPECT_THAT(profileUpdates(), IsEmpty());
}

TEST_F(ActionHandlerTest, RatingOpensTheStoreOnlyWhenAccepted) {
    process({{"action", {{"type", "rate_us"}, {"message", "Like it?"}}}});
    EXPECT_TRUE(stage.shows("Like it?") && stage.shows("OK"));
    EXPECT_EQ(callbacks, 0);
    // Closing the popup counts as declining: it calls back and logs a cancellation, but sends no
    // update.
    app.closePopup();
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(profileUpdates(), IsEmpty());

    process({{"action", {{"type", "rate_us"}, {"button_text", "Rate"}}}});
    stage.tapText("Rate");
    EXPECT_EQ(callbacks, 2);
    EXPECT_THAT(app.runtime.system().openedUrls, ElementsAre(AppContext::settings().googlePlayUrl));
    EXPECT_THAT(profileUpdates(), ElementsAre(R"({"action": {"rate_us": true}})"_json));
    EXPECT_THAT(analytics.events(),
                ElementsAre("Rate Us Started", "Rate Us Canceled", "Rate Us Started", "Rate Us Success"));
}

TEST_F(ActionHandlerTest, FriendInvitationIsReportedEitherWay) {
    const Json answer = {{"action", {{"type", "fb_invite"}}}};
    social.token = TestBackend::SOCIAL_TOKEN;
    process(answer);
    EXPECT_EQ(callbacks, 0);
    // The friends are the values under `to[...]`; the `request` entry must not be counted among
    // them.
    social.dialogFinished.dispatch({{"request", "9"}, {"to[0]", "ann"}, {"to[1]", "bob"}});
    process(answer);
    social.dialogCancelled.dispatch();

    EXPECT_EQ(callbacks, 2);
    EXPECT_THAT(
        profileUpdates(),
        ElementsAre(
            R"({"invite_friends": {"status": "success", "type": "INVITE_FRIENDS_FB_LOGIN", "friends": ["ann", "bob"]}})"_json,
            R"({"invite_friends Approved": {"status": "fail", "type": "INVITE_FRIENDS_FB_LOGIN"}})"_json));
    EXPECT_THAT(analytics.events(), ElementsAre("Invite Facebook Friends", "Cancel Invite Facebook Friends"));
    EXPECT_EQ(analytics.propertiesOf("Invite Facebook Friends"), (Json{{"number of friends", 2}}));
}

} // namespace
} // namespace fretzel::test
