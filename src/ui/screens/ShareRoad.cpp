/*
 * Runs sharing as a chain of callbacks: `start` asks for the permission, a refusal leads to
 * `logIn`, and either success ends in `post`.
 */
#include "ui/screens/ShareRoad.h"

#include "authenticate/IAuthenticateService.h"
#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "ui/comps/popups/ErrorPopup.h"
#include "ui/screens/AppScreen.h"
#include "ui/screens/PlayEndModel.h"

namespace fretzel {

ShareRoad::ShareRoad(AppScreen& screen, PlayEndModel& model, Button& button)
    : _screen(screen), _model(model), _button(button), _waiting(&screen) {
    _button.setEnabled(AppContext::authenticateService()->isFacebookAuthenticated());
}

void ShareRoad::start() {
    _waiting.cancelAll();
    AppContext::authenticateService()->askFacebookPublishPermissions(_waiting, [this](bool isGranted) {
        if (isGranted)
            post();
        else
            logIn();
    });
}

void ShareRoad::logIn() {
    AppContext::authenticateService()->authenticateFbUser(_waiting, [this](bool isAuthenticated) {
        // Comes before the branch, so the overlay goes whether or not the login worked.
        AppContext::presenter().postLoad();
        if (isAuthenticated)
            post();
        else
            _screen.showPopup<ErrorPopup>(AppContext::getText(Dictionary::MSG_ERROR_CONNECT_TO_FACEBOOK));
    });
}

void ShareRoad::post() {
    // Disabled before the model starts, so that its callback, which enables the button again,
    // cannot be overtaken by this line.
    _button.setEnabled(false);
    _model.shareAction([this] { _button.setEnabled(true); });
}

} // namespace fretzel
