#pragma once

#include "platform/controls/TextInput.h"
#include "ui/comps/popups/AbstractOkPopup.h"

#include <nlohmann/json_fwd.hpp>

namespace fretzel {

/// Asks for friends' e-mail addresses, checks them and sends them to the server.
class InviteViaEmailPopup final : public AbstractOkPopup {
public:
    /// `prompt` is the server's action, which may give the texts and the number of fields. `onClosed` is
    /// called once, when the invitations have gone out or the user has closed the popup.
    InviteViaEmailPopup(const nlohmann::json& prompt, const OwnerRef& owner, std::function<void()> onClosed);

private:
    void action() override;
    void closeButtonAction() override;

    void addTitle(std::string text);
    Container& addContent(std::string description);
    void addField(Container& content);
    void onAnswer(const nlohmann::json& answer);
    void report(const std::string& event) const;

    std::vector<TextInput*> _fields;
    std::function<void()> _onClosed;
};

} // namespace fretzel
