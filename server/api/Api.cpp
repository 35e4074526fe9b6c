/*
 * Takes a request from its route to its answer. The table pairs each method and path with a
 * handler and says whether a session is needed. `answer` holds the lock, runs `handle` in a
 * database transaction, and delivers queued mail after that. Exceptions on the way become
 * refusals, so the caller gets JSON for them as well.
 */
#include "api/Api.h"

#include "api/Refusal.h"

#include <iostream>

namespace fretzel::server {

std::span<const Api::Route> Api::routes() {
    using enum Method;
    using enum Access;
    using namespace handlers;
    // Paths are regular expressions, hence the escaped dots. The group `[^/]{1,32}` takes one path
    // segment of up to 32 characters as the "id". The array is static, so the span returned stays
    // valid.
    static constexpr Route ROUTES[] = {
        {Post, "/API/mobile/createUser", Anyone, signUp},
        {Post, "/j_spring_security_check", Anyone, logIn},
        {Post, "/j_spring_facebook_security_check", Anyone, refuseSocialNetwork},
        {Get, "/j_spring_security_logout", Anyone, logOut},
        {Post, "/resetEmail", Anyone, resetPassword},
        {Post, "/API/sendMail", Anyone, mailSupport},
        {Get, "/api/v2/user/profile", Session, profile},
        {Post, R"(/api/v2/user/profile\.json)", Session, updateProfile},
        {Post, "/api/v2/upload_image", Session, uploadPicture},
        {Get, R"(/api/v2/course/category\.json)", Session, categories},
        {Get, R"(/api/v2/course\.json)", Session, courses},
        {Get, R"(/api/v2/course/([^/]{1,32})/track\.json)", Session, lessonsOfCourse},
        {Get, "/api/v2/track/([^/]{1,32})", Session, oneLesson},
        {Get, R"(/api/v2/leaderboard\.json)", Session, leaderboard},
        {Post, "/API/endTune/json", Session, startLesson},
        {Post, "/API/postScore/json", Session, postScore},
        {Post, "/API/postScoreToFBWall", Session, refuseSocialNetwork},
        {Post, "/API/postCourseToFBMobile", Session, refuseSocialNetwork},
    };
    return ROUTES;
}

// The database is declared before the services, and so is built before they receive it.
Api::Api(const Catalogue& catalogue, const std::filesystem::path& dataFolder, Addresses addresses)
    : _database(dataFolder / "fretzel.sqlite"),
      _services(catalogue, _database, dataFolder / "outbox", std::move(addresses)) {}

nlohmann::json Api::answer(const Route& route, Exchange& exchange) {
    // The lock is held through delivery too, so a slow delivery keeps other requests and `avatar`
    // waiting.
    const std::scoped_lock lock(_mutex);
    // What a failed request would have sent tells of changes that did not happen.
    const struct Unsent {
        Outbox& outbox;
        // This runs on each way out, after an exception too. Being declared after the lock, it
        // empties the outbox while the lock is still held, so the next request finds no mail left
        // from this one.
        ~Unsent() { outbox.discard(); }
    } unsent{_services.outbox};
    try {
        nlohmann::json answer;
        _database.transaction([&] { answer = handle(route, exchange); });
        // Mail may carry what the request stored, such as a new password: it leaves once that is on the disk.
        _services.outbox.deliver();
        // `emplace` leaves an existing key alone: the "OK" that `mailSupport` sets as its status
        // is kept.
        answer.emplace("status", "success");
        return answer;
    } catch (const Refusal& refusal) {
        return refusal.answer;
    } catch (const nlohmann::json::exception&) {
        // Handlers read the request's JSON without asking first what is in it.
        return Refusal(error::BAD_REQUEST).answer;
    } catch (const std::exception& failure) {
        // The cause goes to the server's log only; the application gets the general server error.
        std::cerr << "fretzel-server: " << route.path << ": " << failure.what() << '\n';
        return Refusal(error::SERVER_ERROR).answer;
    }
}

// On a route open to anyone the account is left as it came, so such handlers must not rely on it.
// The check runs inside the transaction, like the handler.
nlohmann::json Api::handle(const Route& route, Exchange& exchange) {
    if (route.access == Access::Session) {
        const auto account = _services.accounts.ownerOfSession(exchange.session);
        if (!account)
            throw Refusal(error::NO_SESSION);
        exchange.account = *account;
    }
    return route.handler(_services, exchange);
}

std::optional<std::string> Api::avatar(const std::string& name) {
    const std::scoped_lock lock(_mutex);
    return _services.accounts.picture(name);
}

} // namespace fretzel::server
