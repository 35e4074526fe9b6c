#pragma once

#include "platform/extensions/IAnalyticsClient.h"
#include "platform/extensions/IDeviceInfo.h"
#include "platform/extensions/IPushService.h"
#include "platform/extensions/ISocialNetwork.h"

namespace fretzel::test {

/// Records the calls and answers none: a test raises the signals itself.
class TestSocialNetwork final : public ISocialNetwork {
public:
    [[nodiscard]] bool isSupported() const override { return supported; }
    [[nodiscard]] bool isSessionOpen() const override { return !token.empty(); }
    [[nodiscard]] std::string accessToken() const override { return token; }
    void init(const std::string& applicationId) override { record("init", {applicationId}); }
    void login(const std::vector<std::string>& readPermissions) override { record("login", readPermissions); }
    void logout() override { record("logout"); }
    void requestPublishPermissions(const std::vector<std::string>& permissions) override {
        record("requestPublishPermissions", permissions);
    }
    void showRequestDialog(const std::string& message, const std::string& title) override {
        record("showRequestDialog", {message, title});
    }
    void publishInstall() override { record("publishInstall"); }

    /// Opens the session and raises `loggedIn`.
    void completeLogin(std::string newToken) {
        token = std::move(newToken);
        loggedIn.dispatch();
    }
    /// Closes the session and raises `loggedOut`.
    void completeLogout() {
        token.clear();
        loggedOut.dispatch();
    }

    bool supported = true;
    /// The session is open while this is not empty.
    std::string token;
    /// Each call as its name and arguments with blanks between them: "login email".
    std::vector<std::string> calls;

private:
    void record(std::string call, const std::vector<std::string>& arguments = {}) {
        for (const auto& argument : arguments)
            call += ' ' + argument;
        calls.push_back(std::move(call));
    }
};

class TestPush final : public IPushService {
public:
    std::string registerDevice(const std::string& senderId) override {
        senderIds.push_back(senderId);
        return registerAnswer;
    }
    [[nodiscard]] std::string pendingPayload() const override { return payload; }

    std::string registerAnswer;
    std::string payload = "false";
    std::vector<std::string> senderIds;
};

class TestAnalytics final : public IAnalyticsClient {
public:
    struct Call {
        /// The name of the member function.
        std::string operation;
        /// Its text argument, when it has one.
        std::string name;
        /// Its properties or amount.
        nlohmann::json value;

        bool operator==(const Call&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Call& call) {
            return out << call.operation << '(' << call.name << ", " << call.value << ')';
        }
    };

    void init(const std::string& projectToken) override { token = projectToken; }
    void track(const std::string& event, const nlohmann::json& properties) override {
        calls.push_back({"track", event, properties});
    }
    void registerOnce(const nlohmann::json& properties) override {
        calls.push_back({"registerOnce", "", properties});
    }
    void identify(const std::string& uniqueId) override { calls.push_back({"identify", uniqueId}); }
    void nameTag(const std::string& name) override { calls.push_back({"nameTag", name}); }
    void peopleSet(const nlohmann::json& properties) override {
        calls.push_back({"peopleSet", "", properties});
    }
    void peopleIncrement(const std::string& property, double amount) override {
        calls.push_back({"peopleIncrement", property, amount});
    }

    /// The names of the tracked events, in order.
    [[nodiscard]] std::vector<std::string> events() const {
        std::vector<std::string> names;
        for (const auto& call : calls)
            if (call.operation == "track")
                names.push_back(call.name);
        return names;
    }

    /// The properties of the newest event of that name. Throws, which fails the test, when there is none.
    [[nodiscard]] nlohmann::json propertiesOf(const std::string& event) const {
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
            if (call->operation == "track" && call->name == event)
                return call->value;
        throw std::logic_error("Not tracked: " + event);
    }

    std::string token;
    std::vector<Call> calls;
};

/// Says nothing until the test calls `report`.
class TestDeviceInfo final : public IDeviceInfo {
public:
    void parse(OwnerRef owner, std::function<void(const DeviceProperties&)> onParsed) override {
        _onParsed = owner.guard(std::move(onParsed));
    }
    void report(const DeviceProperties& properties) { std::exchange(_onParsed, nullptr)(properties); }

private:
    std::function<void(const DeviceProperties&)> _onParsed;
};

} // namespace fretzel::test
