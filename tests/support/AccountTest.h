#pragma once

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "support/TestApp.h"
#include "ui/comps/popups/AbstractPopup.h"

#include <gmock/gmock.h>

namespace fretzel::test {

/// The application with a blank screen in place of the market, for the screens that deal with the account.
class AccountTest : public testing::Test, protected DictionaryKeys {
protected:
    using Account = AppSetup::Account;

    explicit AccountTest(const AppSetup& setup) : app(setup.without(ScreenId::MARKET_SCREEN)) {}

    static std::string text(std::string_view key) { return AppContext::getText(key); }
    bool shows(std::string_view key) { return stage.shows(text(key)); }
    std::size_t popupCount() { return stage.findAll<AbstractPopup>().size(); }

    /// Taps the topmost label with the text of `key`, and lets what follows come to its end.
    void tap(std::string_view key) {
        stage.tapText(text(key));
        app.settle();
    }

    /// Types `values` over the last fields on the stage, in order. The last field keeps the focus.
    void fill(const std::vector<std::string>& values);

    /// Expects a popup with `message` on top, and answers it with OK.
    void dismiss(const std::string& message);

    /// The decoded parameter of the newest request to `endpoint`.
    std::optional<std::string> sent(std::string_view endpoint, std::string_view name) {
        return http.last(endpoint).parameter(name);
    }

    TestApp app;
    TestStage& stage = app.stage;
    TestBackend& backend = app.backend;
    TestHttp& http = app.runtime.http();
};

} // namespace fretzel::test
