#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fretzel::test {

/// Sets environment variables for as long as it lives, and then gives each its earlier value back, or none,
/// so that the tests after one that points the home or the temporary folder elsewhere find the process's own.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    ~ScopedEnvironment() {
        for (auto it = _earlier.rbegin(); it != _earlier.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

    void set(const std::string& name, const std::string& value) {
        const char* earlier = std::getenv(name.c_str());
        _earlier.emplace_back(name, earlier ? std::optional<std::string>(earlier) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _earlier;
};

} // namespace fretzel::test
