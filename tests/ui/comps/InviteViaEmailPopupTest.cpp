/*
 * Tests the rules for the number of fields and for faulty addresses directly, then opens the
 * invitation popup through an action and types and taps in it. The fixture counts closings, while
 * the backend double refuses, disconnects or holds the profile update to decide what the popup
 * meets. A held request must be released before its outcome can be checked.
 */
#include "ui/comps/popups/InviteViaEmailPopup.h"

#include "platform/controls/ScrollContainer.h"
#include "support/AppTest.h"
#include "ui/ActionHandler.h"
#include "ui/comps/popups/InviteRules.h"

namespace fretzel::test {
namespace {

constexpr char FILL_IN[] = "Please fill-in all of the email fields.\nThanks!";

TEST(InviteRulesTest, FieldCountStaysWithinBounds) {
    // Null, zero, negative and non-numeric values fall back to 3, a numeric string is read as its
    // number, and larger values are cut to 20, even 1e18, which no int could hold.
    const std::pair<Json, int> cases[] = {{nullptr, 3}, {0, 3},   {-4, 3},  {"many", 3}, {1, 1},
                                          {"5", 5},     {20, 20}, {21, 20}, {1e18, 20}};
    for (const auto& [given, count] : cases)
        EXPECT_EQ(InviteRules::fieldCount({{"num_of_emails", given}}), count) << given;
}

TEST(InviteRulesTest, FirstFaultWins) {
    const auto invalid = [](const std::string& text) {
        return "The email address '" + text +
               "' is not valid. Please check it or enter another email address.";
    };
    // Fields are judged in order, so the first row reports its second field although the third is
    // wrong too, and the repeated a@b is found before the last field is looked at. Comparison is
    // exact: A@b and "a@b " with its trailing blank count as different addresses.
    const std::pair<std::vector<std::string>, std::optional<std::string>> cases[] = {
        {{"a@b", "", "x"}, FILL_IN},
        {{"ab", ""}, invalid("ab")},
        {{"a@b", "nobody"}, invalid("nobody")},
        {{"я@"}, invalid("я@")},
        {{"a@b", "c@d", "a@b", ""}, "Please enter different email in each field"},
        {{"a@b", "A@b", "a@b "}, std::nullopt}};
    for (const auto& [addresses, fault] : cases)
        EXPECT_EQ(InviteRules::firstFault(addresses), fault);
}

class InviteViaEmailPopupTest : public AppOnDeviceTest {
protected:
    void open(Json action = Json::object()) {
        action["type"] = "invite_via_email";
        // The handler is gone once this statement ends, so the callback must outlive it to count a
        // later closing.
        ActionHandler(Json{{"action", action}}).process(owner, [this] { ++closings; });
    }

    void fillIn(std::string_view text) {
        // Typing starts in the first field, and tabs in the text move on to the next, so one
        // string can fill several fields.
        stage.tap(*stage.findAll<TextInput>().front());
        stage.type(text);
    }

    TestAnalytics& analytics = app.runtime.analytics();
    TestHttp& http = app.runtime.http();
    int closings = 0;
};
FRETZEL_ON_BOTH_DEVICES(InviteViaEmailPopupTest);

TEST_P(InviteViaEmailPopupTest, StaysOpenUntilTheServerTakesTheAddresses) {
    open({{"title", ""}, {"button_text", nullptr}});
    EXPECT_TRUE(stage.shows("Help us spread the word.."));
    // A baseline, since profile updates may have been sent before the popup opened.
    const int updates = http.count(TestBackend::UPDATE_PROFILE);
    stage.tapText("Invite");
    EXPECT_TRUE(stage.shows(FILL_IN));
    EXPECT_EQ(http.count(TestBackend::UPDATE_PROFILE), updates);
    app.closePopup();

    fillIn("ann@example.com\tbob@example.com\tcy@example.com");
    screenshot("invite");
    app.backend.answer(
        TestBackend::UPDATE_PROFILE,
        {{"status", "fail"}, {"error", "EmailsExistsException"}, {"existing_emails", {"cy@x", "ann@x"}}}, 1);
    stage.tapText("Invite");
    EXPECT_TRUE(stage.shows("Following emails are already registered:\n1. cy@x\n2. ann@x\n\n"
                            "Please add other email addresses instead. Thanks!"));
    screenshot("invite-registered");
    app.closePopup();

    app.backend.disconnect(TestBackend::UPDATE_PROFILE, 1);
    stage.tapText("Invite");
    EXPECT_TRUE(stage.shows("Error occurred, please try again later"));
    app.closePopup();
    EXPECT_EQ(closings, 0);

    app.backend.hold(TestBackend::UPDATE_PROFILE);
    stage.tapText("Invite");
    // The second tap comes while the first request is held; the popup must still report a single
    // closing.
    stage.tapText("Invite");
    app.backend.release(TestBackend::UPDATE_PROFILE);
    EXPECT_EQ(
        Json::parse(http.last().parameter("profile").value()),
        R"({"action": {"invite_by_email": ["ann@example.com", "bob@example.com", "cy@example.com"]}})"_json);
    EXPECT_THAT(stage.texts(), testing::ElementsAre("Thank you!", "OK"));
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(analytics.propertiesOf("Invite Via Email Success"),
              (Json{{"platform", "AND"}, {"Number Of Friends", 3}}));
}

TEST_P(InviteViaEmailPopupTest, TakesTheServersTextsAndScrollsToItsLastField) {
    open({{"title", "<b>Friends</b>"},
          {"description", "Who else?"},
          {"button_text", "Go"},
          {"num_of_emails", 99}});
    EXPECT_THAT(stage.texts(), testing::IsSupersetOf({"<b>Friends</b>", "Who else?", "Go", "1) ", "20) "}));
    EXPECT_EQ(analytics.propertiesOf("Invite Via Email Started")["Number Of Friends"], 20);

    stage.wheel(stage.find<InviteViaEmailPopup>()->stageBounds().center(), 100);
    app.settle();
    screenshot("invite-many");
    stage.tap(*stage.find<TextInput>());
    EXPECT_TRUE(stage.find<TextInput>()->hasFocus());
}

TEST_P(InviteViaEmailPopupTest, TwentyAddressesAreTypedAndRefusedInPlainView) {
    open({{"num_of_emails", 20}});
    const Rect view = stage.find<ScrollContainer>()->stageBounds();
    const auto inView = [&](const TextInput& field) {
        return field.stageBounds().y > view.y - 1 && field.stageBounds().bottom() < view.bottom() + 1;
    };
    const std::vector<TextInput*> fields = stage.findAll<TextInput>();
    std::vector<std::string> addresses;
    stage.tap(*fields.front());
    for (const TextInput* field : fields) {
        // A field must be in view before it is typed into, so the Tab from the one before has to
        // scroll to it.
        EXPECT_TRUE(inView(*field)) << addresses.size();
        // The size before the addition is the number, giving 0@ to 19@; equal addresses would be
        // refused before any request.
        addresses.push_back(std::to_string(addresses.size()) + "@example.com");
        stage.type(addresses.back() + '\t');
    }
    EXPECT_TRUE(inView(*fields.front())) << "After Tab has gone round";

    app.backend.answer(
        TestBackend::UPDATE_PROFILE,
        {{"status", "fail"}, {"error", "EmailsExistsException"}, {"existing_emails", addresses}});
    stage.type("\n");
    EXPECT_THAT(stage.texts(), testing::Contains(testing::HasSubstr("20. 19@example.com")));
    screenshot("invite-all-registered");
    EXPECT_GT(stage.find<ScrollContainer>()->maxScrollPosition(), 0);
    stage.tapText("OK");
    EXPECT_EQ(stage.findAll<AbstractPopup>().size(), 1);
}

TEST_P(InviteViaEmailPopupTest, ClosingCallsBackOnceAndDropsTheAnswer) {
    open({{"num_of_emails", 1}});
    fillIn("a@b");
    app.backend.hold(TestBackend::UPDATE_PROFILE);
    stage.tapText("Invite");
    app.closePopup();
    // The answer arrives when its popup has gone, and must bring up no thanks and no second
    // closing.
    app.backend.release(TestBackend::UPDATE_PROFILE);

    EXPECT_THAT(stage.texts(), testing::IsEmpty());
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(analytics.events().back(), "Invite Via Email Canceled");
}

} // namespace
} // namespace fretzel::test
