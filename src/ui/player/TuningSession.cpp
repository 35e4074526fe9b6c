#include "ui/player/TuningSession.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "platform/runtime/Numbers.h"
#include "ui/player/PlayerLeftCanvas.h"
#include "ui/player/PlayerRightCanvas.h"
#include "ui/player/TunerRuler.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {

TuningSession::TuningSession(Sprite& screen, PlayerLeftCanvas& leftPanel, PlayerRightCanvas& rightPanel)
    : Owner(&screen), _screen(screen), _leftPanel(leftPanel), _rightPanel(rightPanel), _busy(screen) {
    // The screen is freed some time after it is left, and the tuner's voice is not to go on until then.
    screen.disposing.connect(this, [this] { _tuner.reset(); });
}

void TuningSession::start(bool isTemporal) {
    if (_tuner)
        return;
    _busy.show(AppContext::getText(Dictionary::LBL_BUSY_CONTROL_BUILDING_TUNER_TXT));
    AppContext::appAssets()->tunerAssets().load(_run, [this, isTemporal] { begin(isTemporal); });
}

void TuningSession::leave() {
    if (_tuner)
        FretzelEvents::dispatcher().tunerEnd.dispatch({.navToMarket = true});
    _run.cancelAll();
    _busy.hide();
}

void TuningSession::begin(bool isTemporal) {
    _tuner = std::make_unique<Tuner>();
    const int rulerHeight = toInt(TunerRuler::HEIGHT_RATIO * stageHeight());
    _tunerRuler = _screen.add<TunerRuler>(toInt(stageWidth()), rulerHeight);
    _tunerRuler->setY(stageHeight() - rulerHeight);
    Tuner::report("Start tuning");

    const Tuner::StringNames names = Tuner::standardStringNames();
    _rightPanel.startTuner();
    _leftPanel.startTuner(names, isTemporal);
    _tuner->startTuner(names);

    // After the views, so that they have tidied up by the time the tuner and its clock are stopped.
    auto& events = FretzelEvents::dispatcher();
    events.tunerEnd.connect(_run, std::bind_front(&TuningSession::endTunerHandler, this));
    events.leftPlayerCanvesEndSuccess.connect(
        _run, std::bind_front(&TuningSession::leftPlayerCanvesEndSuccess, this));

    _busy.hide();
    started.dispatch();
}

void TuningSession::endTunerHandler(const TunerEndEvent& event) {
    // After the last string the left panel's closing sequence still has to run.
    if (!event.success)
        end(!event.navToMarket);
}

void TuningSession::leftPlayerCanvesEndSuccess(const LeftCanvasEndEvent& event) {
    if (event.isLast)
        end(true);
}

void TuningSession::end(bool isDone) {
    if (isDone)
        _firstTuning = false;
    _run.cancelAll();
    _tunerRuler.dispose();
    _tuner.reset();
    ended.dispatch(isDone);
}

} // namespace fretzel
