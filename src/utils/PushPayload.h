#pragma once

#include "platform/runtime/Owner.h"

#include <functional>

namespace fretzel::PushPayload {

/// Reports and clears the waiting push payload, if there is one. The course that it names becomes the open
/// course; `next` waits for that course's answer, and is otherwise called at once.
void consume(const OwnerRef& owner, const std::function<void()>& next);

} // namespace fretzel::PushPayload
