#pragma once

#include "platform/runtime/Owner.h"

#include <functional>
#include <optional>
#include <string>

namespace fretzel {

/// Passwords under account names, kept in the system's keychain; without one, in memory for the run.
class ICredentialStore {
public:
    virtual ~ICredentialStore() = default;

    /// The passwords of earlier runs are known only once the store has loaded.
    [[nodiscard]] virtual std::optional<std::string> password(const std::string& account) const = 0;
    virtual void setPassword(const std::string& account, const std::string& password) = 0;
    virtual void removePassword(const std::string& account) = 0;

    /// Calls `callback` as soon as the keychain has been read, at once if it has been. The reading begins
    /// with the run and takes milliseconds, unless the user must unlock the keychain first.
    virtual void whenLoaded(OwnerRef owner, std::function<void()> callback) = 0;
};

} // namespace fretzel
