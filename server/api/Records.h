#pragma once

#include "store/Scores.h"

#include <nlohmann/json.hpp>

namespace fretzel::server {

/// Where the server listens, each as "host:port".
struct Addresses {
    std::string api;
    std::string media;
};

/// The JSON records that the application reads.
class Records {
public:
    Records(const Catalogue& catalogue, Scores& scores, Addresses addresses)
        : _catalogue(catalogue), _scores(scores), _addresses(std::move(addresses)) {}

    nlohmann::json user(const Account& account) const;
    nlohmann::json leader(const Account& account, std::int64_t points) const;
    nlohmann::json course(const Course& course, const Progress& progress, const std::string& locale) const;
    nlohmann::json lesson(const Lesson& lesson, const Progress& progress, const std::string& locale) const;
    /// What the application greets the pupil with: where to begin, or where to go on.
    nlohmann::json lastTrack(const Progress& progress, const std::string& locale) const;
    nlohmann::json appProperties() const;
    static nlohmann::json scoring();

private:
    std::string url(const std::string& path) const { return "https://" + _addresses.api + path; }
    std::string pictureUrl(const Account& account) const;

    const Catalogue& _catalogue;
    Scores& _scores;
    Addresses _addresses;
};

} // namespace fretzel::server
