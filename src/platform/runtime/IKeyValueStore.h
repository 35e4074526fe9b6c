#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace fretzel {

/// Structured values under text keys, kept across runs. A flush writes the whole store, so it is for
/// preferences and small caches: sounds and pictures stay out of it.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    /// The value under `key`; null when there is none. The file may have been edited, so check its type.
    [[nodiscard]] nlohmann::json get(const std::string& key) const {
        return _values.value(key, nlohmann::json());
    }
    [[nodiscard]] bool contains(const std::string& key) const { return _values.contains(key); }
    void set(const std::string& key, nlohmann::json value) { _values[key] = std::move(value); }
    void remove(const std::string& key) { _values.erase(key); }

    /// Makes the changes last, all or none of them. When it fails they stay in memory for the run.
    virtual bool flush() = 0;

protected:
    /// Always an object.
    nlohmann::json _values = nlohmann::json::object();
};

} // namespace fretzel
