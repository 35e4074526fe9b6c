/*
 * Checks how PushSubscription parses payload text, posts the device's token to the user profile
 * and passes payloads on through AppContext. TestPush plays the device: a test sets its payload or
 * registration answer before subscribing, or dispatches its signals afterwards.
 */
#include "utils/PushSubscription.h"

#include "support/ServiceTest.h"

namespace fretzel::test {
namespace {

class PushSubscriptionTest : public ServiceTest {
protected:
    Json postedProfile() { return Json::parse(*http.last(TestBackend::UPDATE_PROFILE).parameter("profile")); }

    /// The payload that a subscription leaves for the market.
    Json subscribeWithPending(std::string payload) {
        // Cleared first, so that null afterwards means this payload was not taken.
        AppContext::setNotificationData(nullptr);
        push.payload = std::move(payload);
        subscription.subscribePushNotification();
        return AppContext::notificationData();
    }

    TestPush& push = runtime.push();
    PushSubscription subscription;
};

TEST_F(PushSubscriptionTest, ParsesPayloads) {
    // A value ends at a second colon, so "time:10:30" gives "10". A repeated key keeps its last
    // value, blanks survive, and a missing colon or the word null gives a JSON null.
    const std::pair<const char*, const char*> cases[] = {
        {"id:12,type:course", R"({"id":"12","type":"course"})"},
        {"id:null,flag,empty:", R"({"id":null,"flag":null,"empty":""})"},
        {"time:10:30", R"({"time":"10"})"},
        {"id:5,id:7, a : b", R"({"id":"7"," a ":" b"})"},
        {"", R"({"":null})"},
    };
    for (const auto& [text, object] : cases)
        EXPECT_EQ(PushSubscription::stringToObj(text), Json::parse(object)) << text;
}

TEST_F(PushSubscriptionTest, PostsTheTokenAtOnceOrWhenTheRegistrationEnds) {
    EXPECT_EQ(subscribeWithPending("id:1"), nullptr);
    EXPECT_THAT(push.senderIds, testing::ElementsAre("123456789012"));
    EXPECT_EQ(http.count(), 0);
    push.registered.dispatch("late");
    EXPECT_EQ(postedProfile(), Json({{"push_token", "late"}, {"platform", "AND"}}));

    // Unlike a payload value, the token keeps its later colons.
    push.registerAnswer = "registrationID:abc:def";
    subscription.subscribePushNotification();
    EXPECT_EQ(postedProfile()["push_token"], "abc:def");
}

TEST_F(PushSubscriptionTest, APendingPayloadIsTakenOnceButAMessageAlways) {
    push.registerAnswer = "registrationID:abc";
    // The order of the rows matters: the second "id:4" is refused because that id was just taken,
    // even though its other fields differ.
    const std::pair<const char*, bool> pendingInTurn[] = {
        {"false", false}, {"id:", false},      {"type:news", true}, {"id:null", false},
        {"id:4", true},   {"id:4,x:y", false}, {"id:5", true}};
    for (const auto& [payload, isTaken] : pendingInTurn)
        EXPECT_EQ(subscribeWithPending(payload).is_object(), isTaken) << payload;

    push.messageReceived.dispatch("id:5,from:message");
    EXPECT_EQ(AppContext::notificationData(), Json({{"id", "5"}, {"from", "message"}}));
    // A message doesn't mark its id as taken, so the pending "id:6" still gets through.
    push.messageReceived.dispatch("id:6");
    EXPECT_TRUE(subscribeWithPending("id:6").is_object());
}

} // namespace
} // namespace fretzel::test
