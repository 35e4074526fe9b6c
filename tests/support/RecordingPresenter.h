#pragma once

#include "context/IPresenter.h"

#include <memory>
#include <string>
#include <vector>

namespace fretzel::test {

/// Keeps what the engine layer asked to have shown.
class RecordingPresenter : public IPresenter {
public:
    /// Makes one the application's presenter.
    static std::shared_ptr<RecordingPresenter> install();

    void showErrorPopup(const std::string& message) override { errors.push_back(message); }
    void showMessagePopup(const std::string& message) override { messages.push_back(message); }
    void showOneButtonPopup(OwnerRef owner, OneButtonPrompt prompt) override;
    void preLoad(const std::string& text) override;
    void postLoad() override;
    void setBusyText(const std::string& text) override { busyText = text; }

    std::vector<std::string> errors;
    std::vector<std::string> messages;
    /// Their callbacks can always be called, and do nothing when none was given or its owner has ended.
    std::vector<OneButtonPrompt> prompts;
    bool busy = false;
    std::string busyText;
};

} // namespace fretzel::test
