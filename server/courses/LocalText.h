#pragma once

#include <map>
#include <string>

namespace fretzel::server {

/// One text in English and in whatever other languages it has been given.
struct LocalText {
    std::string english;
    std::map<std::string, std::string> translations; ///< By language, such as "es".

    /// The text for a locale such as "es_ES"; English when there is no translation.
    const std::string& in(const std::string& locale) const {
        const auto found = translations.find(locale.substr(0, locale.find('_')));
        return found == translations.end() ? english : found->second;
    }
};

} // namespace fretzel::server
