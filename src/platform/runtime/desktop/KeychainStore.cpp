/*
 * Keeps the passwords in memory as one JSON object, loaded from a single keychain entry by a job
 * that the constructor starts. Changes made before the answer arrives are collected as a patch and
 * merged into it. After that, each change writes the whole object again.
 */
#include "platform/runtime/desktop/KeychainStore.h"

#include "platform/runtime/JsonText.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/QtConversions.h"

#include <qt6keychain/keychain.h>

namespace fretzel {
namespace {

constexpr const char* SERVICE = "Fretzel";
constexpr const char* ENTRY = "passwords";

/// A job that deletes itself when it has finished.
template <typename Job>
Job* makeJob() {
    auto* job = new Job(SERVICE);
    job->setKey(ENTRY);
    job->setInsecureFallback(false);
    QObject::connect(job, &Job::finished, job, [job] {
        // A missing entry is normal, as on the first run, and is not worth a trace.
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            trace("[Keychain] ", job->errorString().toStdString());
    });
    return job;
}

} // namespace

KeychainStore::KeychainStore() {
    auto* job = makeJob<QKeychain::ReadPasswordJob>();
    // With `_receiver` as context, an answer that comes after the store has gone is dropped.
    QObject::connect(job, &QKeychain::Job::finished, &_receiver,
                     [this, job] { finishLoading(job->textData().toStdString()); });
    job->start();
}

std::optional<std::string> KeychainStore::password(const std::string& account) const {
    const auto found = _passwords.find(account);
    if (found == _passwords.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

void KeychainStore::setPassword(const std::string& account, const std::string& password) {
    // A new account starts as null, which differs from the password and so leads to a save;
    // setting the same password again does not.
    if (std::exchange(_passwords[account], password) != password)
        save();
}

void KeychainStore::removePassword(const std::string& account) {
    // The null marks the removal for the merge; erasing would let the stored password come back.
    if (!_isLoaded)
        _passwords[account] = nullptr;
    else if (_passwords.erase(account) > 0)
        save();
}

void KeychainStore::whenLoaded(OwnerRef owner, std::function<void()> callback) {
    if (!_isLoaded)
        _loaded.connect(std::move(owner), std::move(callback));
    else if (owner.alive())
        callback();
}

// Early changes win over the entry. With {"a":"1","b":"2"} stored and {"a":null,"c":"3"} as
// changes, the result is {"b":"2","c":"3"}.
void KeychainStore::finishLoading(const std::string& entry) {
    const auto changes = std::exchange(_passwords, JsonText::parse(entry).value_or(nullptr));
    _passwords.merge_patch(changes); // Also turns an entry that is no object into an empty one.
    _isLoaded = true;
    if (!changes.empty())
        save();
    _loaded.dispatch();
}

void KeychainStore::save() {
    // Before loading, a write would replace passwords not yet read; `finishLoading` saves the
    // changes later.
    if (!_isLoaded)
        return;
    if (_passwords.empty()) {
        makeJob<QKeychain::DeletePasswordJob>()->start();
        return;
    }
    auto* job = makeJob<QKeychain::WritePasswordJob>();
    job->setTextData(toQString(JsonText::dump(_passwords)));
    job->start();
}

} // namespace fretzel
