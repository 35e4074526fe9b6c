/*
 * Checks which project token analytics starts with and that its calls pass on only while the app
 * is connected. Each test creates its own TestRuntime, whose analytics records the token and the
 * calls, and fills AppContext before using FZAnalytics.
 */
#include "utils/FZAnalytics.h"

#include "context/AppContext.h"
#include "context/BuildSettings.h"
#include "model/User.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

TEST(FZAnalytics, OnlyTheProductionServerReportsToTheProductionProject) {
    TestRuntime runtime;
    for (const auto& [server, token] :
         {std::pair{"https://live", "production"}, {"https://staging", "other"}}) {
        // The settings come before the construction below, which is when the token is handed over.
        // Only a server name equal to the production one selects "production".
        AppContext::setSettings({.serverName = server,
                                 .productionServerName = "https://live",
                                 .analyticsProductionToken = "production",
                                 .analyticsDevelopmentToken = "other"});
        const FZAnalytics analytics;
        EXPECT_EQ(runtime.analytics().token, token);
    }
}

TEST(FZAnalytics, ForwardsOnlyWhileConnected) {
    TestRuntime runtime;
    AppContext::setUser(std::make_shared<User>(Json{{"email", "a@b"}, {"stage_name", "Ann"}, {"fb_id", 7}}));
    AppContext::setDevice("Acme Tab");
    // The offline round comes first. Its six calls must be dropped, not kept for later: the list
    // below has six entries, and a queue would make it twelve.
    for (const bool connected : {false, true}) {
        AppContext::setIsInternetConnected(connected);
        FZAnalytics& analytics = AppContext::analytics();
        analytics.register_once({{"Version", "2.2.1"}});
        analytics.identify("id");
        analytics.name_tag("tag");
        analytics.track("Start app");
        analytics.people_increment("Register", 1);
        analytics.people_set();
    }

    // The user's fb_id of 7 is reported only as true, not as the number.
    Json person{{"$email", "a@b"},   {"$name", "Ann"},       {"Facebook User", true},
                {"Platfrom", "AND"}, {"Device", "Acme Tab"}, {"Version", "2.2.1"}};
    const std::vector<TestAnalytics::Call> expected{
        {"registerOnce", "", {{"Version", "2.2.1"}}},
        {"identify", "id"},
        {"nameTag", "tag"},
        {"track", "Start app"},
        {"peopleIncrement", "Register", 1},
        {"peopleSet", "", person},
    };
    EXPECT_EQ(runtime.analytics().calls, expected);

    // The source was missing from the first report, so this shows that the user is read anew on
    // each people_set.
    AppContext::user()->setSource("spring");
    AppContext::analytics().people_set();
    person["Source"] = "spring";
    EXPECT_EQ(runtime.analytics().calls.back().value, person);
}

} // namespace
} // namespace fretzel::test
