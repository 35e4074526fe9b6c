#pragma once

#include "platform/runtime/Owner.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace fretzel {

/// An event with typed data. Handlers run in the order in which they subscribed, each until its owner ends.
///
/// A handler may do anything: subscribe (the newcomer hears the next dispatch), end an owner (its handlers
/// are skipped from then on), dispatch again, or destroy the signal.
template <typename... Arguments>
class Signal {
public:
    using Handler = std::function<void(Arguments...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void connect(OwnerRef owner, Handler handler) {
        Subscriptions next = living();
        next.push_back(std::make_shared<Subscription>(Subscription{std::move(owner), std::move(handler)}));
        _subscriptions = std::make_shared<const Subscriptions>(std::move(next));
    }

    /// Calls every handler before it returns. Allocates only after an owner has ended.
    void dispatch(Arguments... arguments) {
        if (!_subscriptions)
            return;
        if (!std::ranges::all_of(*_subscriptions, isAlive))
            _subscriptions = std::make_shared<const Subscriptions>(living());
        const auto subscriptions = _subscriptions;
        for (const auto& subscription : *subscriptions)
            if (isAlive(subscription))
                subscription->handler(arguments...);
    }

    [[nodiscard]] bool hasHandlers() const {
        return _subscriptions && std::ranges::any_of(*_subscriptions, isAlive);
    }

private:
    struct Subscription {
        OwnerRef owner;
        Handler handler;
    };
    using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

    static bool isAlive(const std::shared_ptr<Subscription>& subscription) {
        return subscription->owner.alive();
    }

    [[nodiscard]] Subscriptions living() const {
        Subscriptions result;
        if (_subscriptions)
            std::ranges::copy_if(*_subscriptions, std::back_inserter(result), isAlive);
        return result;
    }

    /// Replaced, never changed, so that a dispatch under way keeps the list it started with.
    std::shared_ptr<const Subscriptions> _subscriptions;
};

} // namespace fretzel
