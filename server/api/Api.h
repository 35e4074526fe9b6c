#pragma once

#include "api/Handlers.h"

#include <mutex>

namespace fretzel::server {

/// Answers the application's requests, from any thread: one at a time, each in a transaction of its own.
class Api {
public:
    enum class Method { Get, Post };
    enum class Access { Anyone, Session };

    struct Route {
        Method method;
        const char* path; ///< A regular expression; its group, if it has one, is the field "id".
        Access access;
        handlers::Handler* handler;
    };

    static std::span<const Route> routes();

    Api(const Catalogue& catalogue, const std::filesystem::path& dataFolder, Addresses addresses);

    /// What a successful answer reports is on the disk by now, and so is its mail. A failure has changed
    /// nothing and sent nothing, but for a mail that could not be written once the change was on the disk:
    /// then the change stays, and no mail tells of it.
    nlohmann::json answer(const Route& route, Exchange& exchange);
    std::optional<std::string> avatar(const std::string& name);

private:
    nlohmann::json handle(const Route& route, Exchange& exchange);

    std::mutex _mutex;
    Database _database;
    Services _services;
};

} // namespace fretzel::server
