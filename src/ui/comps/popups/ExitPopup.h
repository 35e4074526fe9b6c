#pragma once

#include "ui/comps/popups/AbstractOkPopup.h"

namespace fretzel {

/// Asks whether to leave the application. It hides itself and then answers `ok` or `cancel`.
class ExitPopup : public AbstractOkPopup {
public:
    using Callback = std::function<void(const std::string& answer)>;

    static constexpr char ok[] = "OK";
    static constexpr char cancel[] = "CANCEL";

    ExitPopup(const OwnerRef& owner, Callback callback);

protected:
    void action() override { answer(ok); }
    void closeButtonAction() override { _callback(cancel); }

private:
    void answer(const std::string& text);

    Callback _callback;
};

} // namespace fretzel
