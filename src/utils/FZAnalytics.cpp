/*
 * Forwards reports to the runtime's analytics service, under a project token chosen once at
 * construction. The reporting methods check the connection at the moment of the call and return
 * without a trace when there is none, so nothing is queued for later.
 */
#include "utils/FZAnalytics.h"

#include "context/AppContext.h"
#include "context/BuildSettings.h"
#include "model/User.h"
#include "platform/runtime/Runtime.h"

namespace fretzel {

FZAnalytics::FZAnalytics() {
    const BuildSettings& settings = AppContext::settings();
    // The server name is compared here alone, so a later change of server does not switch the
    // token.
    const bool production = AppContext::getServerName() == settings.productionServerName;
    Runtime::analytics().init(production ? settings.analyticsProductionToken
                                         : settings.analyticsDevelopmentToken);
}

void FZAnalytics::register_once(const Json& properties) {
    if (AppContext::isInternetConnected())
        Runtime::analytics().registerOnce(properties);
}

void FZAnalytics::identify(const std::string& uniqueID) {
    if (AppContext::isInternetConnected())
        Runtime::analytics().identify(uniqueID);
}

void FZAnalytics::name_tag(const std::string& name) {
    if (AppContext::isInternetConnected())
        Runtime::analytics().nameTag(name);
}

void FZAnalytics::track(const std::string& event, const Json& args) {
    if (AppContext::isInternetConnected())
        Runtime::analytics().track(event, args);
}

void FZAnalytics::people_increment(const std::string& name, double amount) {
    if (AppContext::isInternetConnected())
        Runtime::analytics().peopleIncrement(name, amount);
}

void FZAnalytics::people_set() {
    const auto user = AppContext::user();
    // Before a user is set there is no one to describe, so nothing is sent.
    if (!user || !AppContext::isInternetConnected())
        return;
    // Without a stage name "$name" is still sent, as null, whereas an empty source leaves its key
    // out.
    const auto stageName = user->stageName();
    Json properties{
        {"$email", user->email()},           {"$name", stageName ? Json(*stageName) : Json()},
        {"Facebook User", user->isFbUser()}, {"Platfrom", AppContext::platform()},
        {"Device", AppContext::device()},    {"Version", AppContext::VERSION_NUMBER},
    };
    if (!user->source().empty())
        properties["Source"] = user->source();
    Runtime::analytics().peopleSet(properties);
}

} // namespace fretzel
