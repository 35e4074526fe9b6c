#pragma once

#include "platform/controls/Container.h"

namespace fretzel {

/// The bar across the top of a screen: a row of items at the left and one at the right, inside the padding.
class Header : public Container {
public:
    Header();

    [[nodiscard]] Container& leftItems() const { return _left; }
    [[nodiscard]] Container& rightItems() const { return _right; }

protected:
    void arrange() override;

private:
    Container& _left;
    Container& _right;
};

} // namespace fretzel
