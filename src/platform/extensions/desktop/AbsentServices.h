#pragma once

// What stands in for the services that a desktop does not have. None of them pretends to succeed.

#include "platform/extensions/IAnalyticsClient.h"
#include "platform/extensions/IPushService.h"
#include "platform/extensions/ISocialNetwork.h"
#include "platform/runtime/IClock.h"

namespace fretzel {

/// Calls itself supported so that a login gets an answer: the failure on which the user is offered e-mail.
class AbsentSocialNetwork final : public ISocialNetwork {
public:
    explicit AbsentSocialNetwork(IClock& clock) : _clock(clock) {}

    [[nodiscard]] bool isSupported() const override { return true; }
    void init(const std::string& /*applicationId*/) override {}
    [[nodiscard]] bool isSessionOpen() const override { return false; }
    [[nodiscard]] std::string accessToken() const override { return {}; }
    void publishInstall() override {}

    void login(const std::vector<std::string>& /*readPermissions*/) override { fail(loginFailed); }
    void logout() override { raise(loggedOut); }
    void requestPublishPermissions(const std::vector<std::string>& /*permissions*/) override {
        raise(publishPermissionRefused);
    }
    void showRequestDialog(const std::string& /*message*/, const std::string& /*title*/) override {
        fail(dialogFailed);
    }

private:
    void raise(Signal<>& signal) {
        _clock.post(_owner, [&signal] { signal.dispatch(); });
    }
    void fail(Signal<const SocialError&>& signal) {
        _clock.post(_owner, [&signal] {
            signal.dispatch({"Not available on this device", SocialError::LOGIN_UNAVAILABLE});
        });
    }

    IClock& _clock;
    Owner _owner;
};

class AbsentPushService final : public IPushService {
public:
    std::string registerDevice(const std::string& /*senderId*/) override { return {}; }
    [[nodiscard]] std::string pendingPayload() const override { return "false"; }
};

/// Drops everything.
class AbsentAnalytics final : public IAnalyticsClient {
public:
    void init(const std::string& /*projectToken*/) override {}
    void track(const std::string& /*event*/, const nlohmann::json& /*properties*/) override {}
    void registerOnce(const nlohmann::json& /*properties*/) override {}
    void identify(const std::string& /*uniqueId*/) override {}
    void nameTag(const std::string& /*name*/) override {}
    void peopleSet(const nlohmann::json& /*properties*/) override {}
    void peopleIncrement(const std::string& /*property*/, double /*amount*/) override {}
};

} // namespace fretzel
