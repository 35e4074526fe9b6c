/*
 * Sends mutated push texts through both ways a message can come in, and expects each to be read as
 * an object of texts. One subscription and one fake push service last for the whole run.
 */
#include "faults/MutatedInputs.h"
#include "support/ServiceTest.h"
#include "utils/PushSubscription.h"

namespace fretzel::test {
namespace {

constexpr const char* PAYLOADS[] = {"id:12,type:course", "id:null,time:10:30,flag,title:Ода к радости"};
constexpr std::string_view WORDS[] = {":", ",", "null", "false", "id:", "\"", "\xF0\x9F"};

using MutatedPushPayloads = ServiceTest;

TEST_F(MutatedPushPayloads, ReadAsAnObjectOfTexts) {
    PushSubscription subscription;
    TestPush& push = runtime.push();
    push.registerAnswer = "registrationID:7";

    const auto make = [](Mutator& mutator) { return mutator.mutateBytes(mutator.pick(PAYLOADS), WORDS); };
    const auto feed = [&](const std::string& text) {
        push.messageReceived.dispatch(text);
        const Json payload = AppContext::notificationData();
        EXPECT_TRUE(payload.is_object());
        for (const auto& [key, value] : payload.items()) {
            // Nothing may be invented: an id of 12 must stand in the text as "id:12", and a null
            // value is looked up by its key alone.
            const std::string pair = key + (value.is_null() ? "" : ':' + value.get<std::string>());
            EXPECT_NE(text.find(pair), std::string::npos) << pair;
        }

        // The same text waits at the next login, which either takes it or has seen its id before.
        push.payload = text;
        subscription.subscribePushNotification();
        EXPECT_EQ(AppContext::notificationData(), payload);
        settle();
        // Cleared after each input, so the recorded requests do not pile up over 2000 of them.
        http.requests().clear();
        return JsonUtil::integer(payload, "id") > 0;
    };
    MutatedInputs{"push", 2000, make, feed}.run();
}

} // namespace
} // namespace fretzel::test
