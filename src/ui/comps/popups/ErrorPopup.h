#pragma once

#include "ui/comps/popups/AbstractOkPopup.h"

namespace fretzel {

/// A small popup for an error text. Every way out hides it and then calls the callback, which may be empty.
class ErrorPopup : public AbstractOkPopup {
public:
    explicit ErrorPopup(std::string msg, const OwnerRef& owner = OwnerRef::forever(),
                        std::function<void()> callback = {}, double sizeFact = 0.4);

protected:
    void action() override;
    void closeButtonAction() override { _callback(); }

private:
    std::function<void()> _callback;
};

} // namespace fretzel
