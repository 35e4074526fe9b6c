#pragma once

#include "store/Accounts.h"

#include <nlohmann/json.hpp>

#include <map>

namespace fretzel::server {

/// One request as its handler sees it. Asking for a field that is missing or malformed refuses the request.
struct Exchange {
    /// The query of a GET or the body of a POST. A number in the path is the field "id".
    std::map<std::string, std::string> fields;
    /// The session's cookie. A handler changes it to log in, and empties it to log out.
    std::string session;
    /// Whose session it is; set for the handlers that need one.
    AccountId account = 0;

    const std::string& text(const std::string& name) const;
    std::string textOr(const std::string& name, const std::string& fallback) const;
    int number(const std::string& name, int most) const;
    /// A field that holds a JSON object; an empty object when the field is not there.
    nlohmann::json object(const std::string& name) const;
    std::string locale() const { return textOr("locale", {}); }
};

} // namespace fretzel::server
