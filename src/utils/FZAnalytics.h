#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace fretzel {

/// The one gateway to the analytics service, reached as `AppContext::analytics()`. Everything is dropped
/// while the application has no connection.
class FZAnalytics {
public:
    /// Reports to the production project only when the server is the production server.
    FZAnalytics();

    /// Attaches `properties` to every later event, each unless it has been registered before.
    void register_once(const nlohmann::json& properties);
    void identify(const std::string& uniqueID);
    void name_tag(const std::string& name);
    /// `args` is an object of properties, or null for none.
    void track(const std::string& event, const nlohmann::json& args = nullptr);
    void people_increment(const std::string& name, double amount);
    /// Describes the current user and the device.
    void people_set();
};

} // namespace fretzel
