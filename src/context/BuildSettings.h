#pragma once

#include <string>

namespace fretzel {

/// The addresses and ids that a build is configured with; `cmake/Settings.cmake` describes each. Read them
/// from `AppContext::settings()`, where a test may put its own.
struct BuildSettings {
    std::string serverName;
    std::string productionServerName;
    std::string assetsServerName;
    std::string googlePlayUrl;
    /// Ends in "/".
    std::string facebookGraphUrl;
    std::string facebookAppId;
    std::string pushSenderId;
    std::string analyticsProductionToken;
    std::string analyticsDevelopmentToken;

    /// The values that CMake was given.
    static BuildSettings configured();
};

} // namespace fretzel
