#pragma once

#include "platform/runtime/Owner.h"

#include <functional>
#include <optional>
#include <string>

namespace fretzel {

/// A message with one button. The popup is hidden before either callback is called.
struct OneButtonPrompt {
    std::string message;
    /// The general OK text when absent.
    std::optional<std::string> buttonText;
    std::function<void()> onButton;
    std::function<void()> onClose;
    /// The popup's width as a fraction of the stage's.
    double sizeFact = 0.6;
    double widthHeightRatio = 1;
    bool addCloseButton = true;
};

/// How services and the lesson engine reach the user: popups and the global busy overlay. The ui layer
/// fills it in through `AppContext::setPresenter`. Texts arrive translated.
class IPresenter {
public:
    virtual ~IPresenter() = default;

    virtual void showErrorPopup(const std::string& message) = 0;
    virtual void showMessagePopup(const std::string& message) = 0;
    virtual void showOneButtonPopup(OwnerRef owner, OneButtonPrompt prompt) = 0;

    /// Covers the current screen with the busy overlay, showing `text`.
    virtual void preLoad(const std::string& text) = 0;
    /// Removes the busy overlay, if it shows.
    virtual void postLoad() = 0;
    /// Changes the busy overlay's text without showing it.
    virtual void setBusyText(const std::string& text) = 0;
};

} // namespace fretzel
