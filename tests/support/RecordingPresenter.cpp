/*
 * Stores requested popups and the busy state in plain fields, for tests to inspect and answer.
 */
#include "support/RecordingPresenter.h"

#include "context/AppContext.h"

namespace fretzel::test {

std::shared_ptr<RecordingPresenter> RecordingPresenter::install() {
    auto presenter = std::make_shared<RecordingPresenter>();
    AppContext::setPresenter(presenter);
    return presenter;
}

void RecordingPresenter::showOneButtonPopup(OwnerRef owner, OneButtonPrompt prompt) {
    for (auto* callback : {&prompt.onButton, &prompt.onClose})
        *callback = owner.guard(*callback ? *callback : [] {});
    prompts.push_back(std::move(prompt));
}

void RecordingPresenter::preLoad(const std::string& text) {
    busy = true;
    busyText = text;
}

void RecordingPresenter::postLoad() {
    // A flag, not a count: one call ends any number of preLoad() calls.
    busy = false;
    busyText.clear();
}

} // namespace fretzel::test
