#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace fretzel {

/// The client of an event-analytics service. Properties are JSON objects, or null for none.
class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;

    /// Names the project that all later calls report to.
    virtual void init(const std::string& projectToken) = 0;
    virtual void track(const std::string& event, const nlohmann::json& properties) = 0;
    /// Adds properties to every later event, except those that are registered already.
    virtual void registerOnce(const nlohmann::json& properties) = 0;
    virtual void identify(const std::string& uniqueId) = 0;
    virtual void nameTag(const std::string& name) = 0;
    virtual void peopleSet(const nlohmann::json& properties) = 0;
    virtual void peopleIncrement(const std::string& property, double amount) = 0;
};

} // namespace fretzel
