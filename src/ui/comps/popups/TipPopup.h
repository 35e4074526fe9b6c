#pragma once

#include "ui/comps/popups/AbstractOkPopup.h"

namespace fretzel {

/// The current lesson's tips, one at a time. The lesson must have at least one.
class TipPopup : public AbstractOkPopup {
public:
    /// `callback` runs once the user has passed the last tip or pressed the close button.
    TipPopup(const OwnerRef& owner, std::function<void()> callback);

protected:
    void action() override;
    void closeButtonAction() override { _callback(); }

private:
    Label& addBand(double heightRatio, double sizeRatio, TextAlign align);
    void showTip(std::size_t index);

    std::function<void()> _callback;
    std::vector<std::string> _tips;
    std::size_t _index = 0;
    Label& _title;
    Label& _tip;
    Label& _counter;
    Button& _backButton;
};

} // namespace fretzel
