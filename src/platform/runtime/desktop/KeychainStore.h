#pragma once

#include "platform/runtime/ICredentialStore.h"
#include "platform/runtime/Signal.h"

#include <QObject>

#include <nlohmann/json.hpp>

namespace fretzel {

/// The keychain answers only asynchronously, so all passwords lie in one entry of it, which is read once at
/// the start and written after each change. Nothing else ever reaches the disk.
class KeychainStore final : public ICredentialStore {
public:
    KeychainStore();

    [[nodiscard]] std::optional<std::string> password(const std::string& account) const override;
    void setPassword(const std::string& account, const std::string& password) override;
    void removePassword(const std::string& account) override;
    void whenLoaded(OwnerRef owner, std::function<void()> callback) override;

private:
    void finishLoading(const std::string& entry);
    void save();

    /// By account. Until the entry has been read, these are the changes to it, with null for a removal.
    nlohmann::json _passwords = nlohmann::json::object();
    bool _isLoaded = false;
    Signal<> _loaded;
    QObject _receiver;
};

} // namespace fretzel
