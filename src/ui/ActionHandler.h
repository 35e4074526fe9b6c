#pragma once

#include "platform/runtime/Owner.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace fretzel {

/// Runs the prompt that the server suggests after a login, and reports how it went.
class ActionHandler {
public:
    static constexpr char ACTION[] = "action";
    static constexpr char TITLE[] = "title";
    static constexpr char DESCRIPTION[] = "description";
    static constexpr char BUTTON_TEXT[] = "button_text";
    static constexpr char MESSAGE[] = "message";

    /// `data` is the answer to the categories request.
    explicit ActionHandler(const nlohmann::json& data);

    /// Calls back once when the prompt is over; at once when there is nothing to prompt. The prompt does not
    /// need the handler to stay.
    void process(OwnerRef owner, std::function<void()> callback) const;

private:
    nlohmann::json _action;
};

} // namespace fretzel
