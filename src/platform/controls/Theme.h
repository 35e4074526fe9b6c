#pragma once

#include "platform/controls/Control.h"
#include "platform/display/Stage.h"

#include <map>
#include <typeindex>

namespace fretzel {

/// Watches the stage and runs a look for each control that joins it for the first time. A look serves exactly
/// the class that it is registered for, and the look of a style name replaces the class's unnamed one.
class Theme : public Owner {
public:
    explicit Theme(Stage& stage);
    virtual ~Theme() = default;

    /// Whether a screen of this size is a tablet's rather than a phone's.
    [[nodiscard]] static bool isTablet();

protected:
    template <std::derived_from<Control> T>
    void setLook(std::function<void(T&)> look, std::string_view styleName = {}) {
        _looks[{typeid(T), std::string(styleName)}] = [look = std::move(look)](Control& control) {
            look(static_cast<T&>(control));
        };
    }

private:
    void style(Control& control) const;

    std::map<std::pair<std::type_index, std::string>, std::function<void(Control&)>> _looks;
};

} // namespace fretzel
