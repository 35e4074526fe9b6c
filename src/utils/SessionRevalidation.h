#pragma once

#include "http/ServerAnswer.h"
#include "platform/runtime/Owner.h"

#include <functional>
#include <vector>

namespace fretzel {

/// The road behind `LoginHelper::reValidateSession`. Only one runs at a time, because each begins with a
/// logout, which would end the session that another had just opened.
class SessionRevalidation : private Owner {
public:
    using Waiter = std::function<void(bool succeeded)>;

    /// Starts the road unless it is under way. `waiter` is called once, when it ends.
    void join(Waiter waiter);

private:
    void logInAgain();
    void onLogin(const nlohmann::json& answer);
    void finish(bool succeeded);

    std::vector<Waiter> _waiters;
};

} // namespace fretzel
