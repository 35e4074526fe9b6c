/*
 * Answers requests about accounts: signing up, logging in and out, passwords, mail, the profile
 * and its picture. Each handler checks the request's fields first, then acts through the shared
 * services, and returns the JSON to send. A refusal is thrown, which ends the transaction that
 * `Api::answer` runs the handler in. Mail is only queued here and leaves after that transaction.
 * Handlers that use `exchange.account` need a route with session access, since that is where it is
 * filled in.
 */
#include "Text.h"
#include "api/Checks.h"
#include "api/Handlers.h"
#include "api/Refusal.h"

#include <set>

namespace fretzel::server::handlers {
namespace {

using nlohmann::json;

constexpr std::size_t MOST_INVITATIONS = 10;

// The check lets an empty name through, as signing up without one is allowed, but a change to an
// empty name is refused here.
void changeStageName(Services& services, const Exchange& exchange, const std::string& wanted) {
    const std::string name = checked::stageName(wanted);
    if (name.empty())
        throw Refusal(error::BAD_STAGE_NAME);
    services.accounts.setStageName(exchange.account, name);
}

// A missing "new" or "old" makes `at` throw, which `Api::answer` turns into a bad request. The old
// password has to match before anything is stored.
void changePassword(Services& services, const Exchange& exchange, const json& change) {
    const std::string password = checked::password(change.at("new"));
    if (!services.accounts.hasPassword(exchange.account, change.at("old")))
        throw Refusal(error::WRONG_PASSWORD);
    services.accounts.setPassword(exchange.account, password, exchange.session);
}

void invite(Services& services, const Exchange& exchange, const std::vector<std::string>& addresses) {
    if (addresses.empty() || addresses.size() > MOST_INVITATIONS)
        throw Refusal(error::BAD_REQUEST);
    // The set drops repeats, so an address typed twice gets one mail, though both count towards
    // the limit of ten.
    std::set<std::string> friends;
    json members = json::array();
    for (const auto& typed : addresses) {
        const std::string address = checked::email(typed);
        friends.insert(address);
        if (services.accounts.find(address))
            members.push_back(address);
    }
    // One member among the addresses refuses the whole request. This comes before the first mail
    // is queued, so nobody is invited by halves.
    if (!members.empty())
        throw Refusal(error::INVITED_ARE_MEMBERS, {{"existing_emails", members}});

    const Account sender = services.accounts.get(exchange.account);
    const std::string name = sender.stageName.empty() ? sender.email : sender.stageName;
    for (const auto& address : friends)
        services.outbox.send({address, sender.email, "Come and play guitar",
                              name + " is learning the guitar with Fretzel and would like you to join in."});
}

/// Reports that the application sends and that this server has no use for.
bool isMereReport(const json& changes) {
    // The plain keys are looked up at the top level, while the pointer looks for "rate_us" inside
    // "action".
    return changes.contains("push_token") || changes.contains("invite_friends") ||
           changes.contains("invite_friends Approved") || changes.contains("/action/rate_us"_json_pointer);
}

} // namespace

json signUp(Services& services, Exchange& exchange) {
    const std::string email = checked::email(exchange.text("email"));
    const std::string password = checked::password(exchange.text("password"));
    // A form has no way to say "none" but this word.
    const std::string typedName = exchange.textOr("stage_name", {});
    const std::string stageName = typedName == "null" ? "" : checked::stageName(typedName);
    if (services.accounts.find(email))
        throw Refusal(error::EMAIL_TAKEN);
    services.accounts.create(email, password, stageName);
    return {{"email", email}};
}

// An unknown address and a wrong password get the same refusal, so the answer doesn't tell which
// it was. The name is only trimmed, not checked as an address, so a malformed one ends in that
// refusal too.
json logIn(Services& services, Exchange& exchange) {
    const auto id = services.accounts.find(trimmed(exchange.text("j_username")));
    if (!id || !services.accounts.logIn(*id, exchange.text("j_password")))
        throw Refusal(error::LOGIN_REFUSED);
    // The session that came with the request is closed before its place in the exchange is taken
    // by the new one.
    services.accounts.closeSession(exchange.session);
    exchange.session = services.accounts.openSession(*id);
    return {{"success", "true"}, {"email", services.accounts.get(*id).email}};
}

json logOut(Services& services, Exchange& exchange) {
    services.accounts.closeSession(exchange.session);
    exchange.session.clear();
    return json::object();
}

// The answer is the same empty object whether or not the address has an account; only a malformed
// address is refused.
json resetPassword(Services& services, Exchange& exchange) {
    if (const auto id = services.accounts.find(checked::email(exchange.text("email"))))
        services.outbox.send({services.accounts.get(*id).email, "", "Your new Fretzel password",
                              "Temporary password: " + services.accounts.issueTemporaryPassword(*id) +
                                  "\n\nLog in with it within a day, then choose your own in the settings.\n"
                                  "Until you use it, your old password stays valid."});
    return json::object();
}

json mailSupport(Services& services, Exchange& exchange) {
    // The pupil's address is checked because it goes out as the mail's second field, the one that
    // `invite` fills with the sender.
    services.outbox.send({"support@localhost", checked::email(exchange.text("email")), "Trouble logging in",
                          exchange.text("content")});
    return {{"status", "OK"}};
}

// Although fetched with GET, this issues a login token on each call and returns it as "password".
// "is_new" stays true until there is a top score.
json profile(Services& services, Exchange& exchange) {
    return {{"user", services.records.user(services.accounts.get(exchange.account))},
            {"is_fb_login", false},
            {"is_new", services.scores.progress(exchange.account).topScores.empty()},
            {"password", services.accounts.issueLoginToken(exchange.account)},
            {"scoring", Records::scoring()},
            {"app_properties", services.records.appProperties()}};
}

// One change is made for each request, the first that matches in this order: a profile with both
// "stage_name" and "change_password" changes only the name. Mere reports succeed without effect,
// and anything else is refused.
json updateProfile(Services& services, Exchange& exchange) {
    const json changes = exchange.object("profile");
    const auto invitations = "/action/invite_by_email"_json_pointer;
    if (changes.contains("stage_name"))
        changeStageName(services, exchange, changes.at("stage_name"));
    else if (changes.contains("change_password"))
        changePassword(services, exchange, changes.at("change_password"));
    else if (changes.contains(invitations))
        invite(services, exchange, changes.at(invitations));
    else if (!isMereReport(changes))
        throw Refusal(error::BAD_REQUEST);
    // The account is read again here, so the answer shows a name that was changed just above.
    return {{"user", services.records.user(services.accounts.get(exchange.account))}};
}

json uploadPicture(Services& services, Exchange& exchange) {
    services.accounts.setPicture(exchange.account, checked::png(exchange.text("profileimage.png")));
    return json::object();
}

json refuseSocialNetwork(Services&, Exchange&) {
    throw Refusal(error::NO_SOCIAL_NETWORK);
}

} // namespace fretzel::server::handlers
