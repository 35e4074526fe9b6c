#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace fretzel {

/// What a callback belongs to. Every subscription, timer, tween and request names an owner and is never
/// called once that owner has ended, so the callback may safely capture whatever the owner's object holds.
///
/// A class derives from `Owner` and passes `this`. For callbacks that are stopped by themselves, such as one
/// timer, it keeps a further owner as a member, `Owner _watchdog{this}`, and calls `_watchdog.cancelAll()`.
class Owner {
public:
    Owner();
    /// An owner that also ends when `parent` does.
    explicit Owner(const Owner* parent);
    ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Ends every callback made in this owner's name so far. The owner stays usable.
    void cancelAll();

protected:
    /// Ends the owner ahead of its destruction, with its member owners and all later callbacks.
    void retire();
    [[nodiscard]] bool isRetired() const;

private:
    friend class OwnerRef;

    struct Life {
        std::shared_ptr<const Life> parent;
        bool ended = false;

        [[nodiscard]] bool alive() const { return !ended && (!parent || parent->alive()); }
    };

    std::shared_ptr<Life> _life;
    std::shared_ptr<Life> _callbacks;
};

/// A copyable reference to an owner that stays valid after the owner has gone: the parameter type of
/// everything that takes a callback.
class OwnerRef {
public:
    OwnerRef(const Owner& owner) : _life(owner._callbacks) {}
    OwnerRef(const Owner* owner) : _life(owner->_callbacks) {}

    /// The owner that never ends, for callbacks that hold copies of all they need.
    static OwnerRef forever() { return {}; }

    [[nodiscard]] bool alive() const { return !_life || _life->alive(); }

    /// `callback`, made to do nothing once the owner has ended.
    template <typename Callback>
    [[nodiscard]] auto guard(Callback callback) const {
        return [owner = *this, callback = std::move(callback)](auto&&... arguments) mutable {
            if (owner.alive())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// The same for a callback that may be empty. The result can always be called.
    template <typename... Arguments>
    [[nodiscard]] std::function<void(Arguments...)> guard(std::function<void(Arguments...)> callback) const {
        return [owner = *this, callback = std::move(callback)](Arguments... arguments) {
            if (callback && owner.alive())
                callback(std::forward<Arguments>(arguments)...);
        };
    }

private:
    OwnerRef() = default;

    std::shared_ptr<const Owner::Life> _life;
};

} // namespace fretzel
