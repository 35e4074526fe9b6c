/*
 * Keeps stored values and passwords in memory, so tests can look at them and make saving fail.
 * Flushing copies the current values to `flushed`, and a restart copies that back, so a change
 * that was never flushed is lost.
 */
#pragma once

#include "platform/runtime/ICredentialStore.h"
#include "platform/runtime/IKeyValueStore.h"

#include <map>

namespace fretzel::test {

/// A key-value store whose disk is a member.
class TestStore final : public IKeyValueStore {
public:
    bool flush() override {
        ++flushCount;
        // A failed flush is still counted, and `flushed` keeps the last good copy.
        if (!flushFails)
            flushed = _values;
        return !flushFails;
    }

    /// Loses what was not flushed, as the end of a run does.
    void restart() { _values = flushed; }

    nlohmann::json flushed = nlohmann::json::object();
    int flushCount = 0;
    bool flushFails = false;
};

class TestCredentials final : public ICredentialStore {
public:
    [[nodiscard]] std::optional<std::string> password(const std::string& account) const override {
        const auto found = passwords.find(account);
        return found == passwords.end() ? std::nullopt : std::optional(found->second);
    }
    void setPassword(const std::string& account, const std::string& password) override {
        passwords[account] = password;
    }
    void removePassword(const std::string& account) override { passwords.erase(account); }
    // The callback runs before this returns, so callers must have finished their own setup first.
    void whenLoaded(OwnerRef owner, std::function<void()> callback) override { owner.guard(callback)(); }

    std::map<std::string, std::string> passwords;
};

} // namespace fretzel::test
