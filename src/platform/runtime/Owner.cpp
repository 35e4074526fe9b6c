/*
 * Ending is a flag on shared `Life` records. A child hangs from its parent's `_life`, not its
 * `_callbacks`, so the parent's `cancelAll` leaves child owners alive.
 */
#include "platform/runtime/Owner.h"

namespace fretzel {

Owner::Owner() : Owner(nullptr) {}

Owner::Owner(const Owner* parent)
    : _life(std::make_shared<Life>(Life{parent ? parent->_life : nullptr})),
      _callbacks(std::make_shared<Life>(Life{_life})) {}

Owner::~Owner() {
    retire();
}

void Owner::cancelAll() {
    _callbacks->ended = true;
    _callbacks = std::make_shared<Life>(Life{_life});
}

void Owner::retire() {
    _life->ended = true;
}

bool Owner::isRetired() const {
    return !_life->alive();
}

} // namespace fretzel
