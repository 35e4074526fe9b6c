/*
 * Resets process-wide state, partly through each holder's own reset and partly by writing a start
 * value directly. Nothing finds the holders by itself: a new static needs its own line here, or
 * what one test leaves in it reaches the next.
 */
#include "support/StaticHolders.h"

#include "audio/MicrophoneInput.h"
#include "context/AppContext.h"
#include "core/PCP.h"
#include "game/GameContext.h"
#include "game/TargetZone.h"
#include "platform/controls/Callout.h"
#include "platform/controls/PopupLayer.h"
#include "ui/player/TuningSession.h"
#include "ui/screens/MarketScreen.h"
#include "ui/screens/PlayEndModel.h"
#include "ui/theme/FretzelMobileTheme.h"
#include "utils/LocalStorage.h"
#include "utils/LoginHelper.h"

namespace fretzel::test {

void resetStaticHolders() {
    // The game first: its practice wait and scoring reach into the context.
    GameContext::reset();
    AppContext::reset();
    TargetZone::reset();
    PCP::reset();
    MicrophoneInput::reset();
    LocalStorage::clearMp3Cache();
    LoginHelper::abandonSessionRevalidation();

    TuningSession::resetFirstTuning();
    PlayEndModel::resetShareRetry();
    MarketScreen::isScrolling = false;
    FretzelMobileTheme::useDefaultRatios();
    PopupLayer::setDefaultOverlay({});
    Callout::setStagePadding(0);
}

} // namespace fretzel::test
