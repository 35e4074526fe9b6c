/*
 * Arranges the lesson button and name on the left, and the tempo, settings and transport controls
 * on the right. Taps on the lesson and transport buttons are passed on as signals. Taps on tempo
 * and settings open or close a callout here, and a chosen tempo is sent on as a signal. The
 * callouts are held weakly, so a handle that has become empty means that its callout is closed.
 * Sizes are derived from the stage, at construction.
 */
#include "ui/player/PlayerHeader.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "model/UserTrack.h"
#include "platform/runtime/Text.h"
#include "ui/comps/MicGauge.h"
#include "ui/comps/SettingsPane.h"
#include "ui/comps/TempoPane.h"
#include "ui/theme/FretzelButtonTheme.h"
#include "ui/theme/FretzelMobileTheme.h"
#include "ui/theme/IAppAssets.h"

#include <cmath>

namespace fretzel {
namespace {

// Of the stage's width.
constexpr double LEFT_GROUP_WIDTH = 0.44;
constexpr double GAP = 0.01;
constexpr double JOINED_BUTTON_WIDTH = 0.068;
constexpr double MIC_GAUGE_WIDTH = 0.2;
constexpr double SETTINGS_WIDTH = 0.4;
// Of the bar's height.
constexpr double NAME_SIZE = 0.4;
constexpr double CALLOUT_PADDING = 0.05;

/// The part of a button skin that does not stretch.
constexpr double CORNER = 10;

/// Shows a pane that brings its own background below `button`.
Callout& showPane(std::unique_ptr<DisplayObject> pane, Button& button) {
    // The callout's own arrow and background are blanked, because the pane draws its own.
    Callout& callout = Callout::show(std::move(pane), button, Callout::Side::Bottom, false);
    callout.setPadding(Padding::all(CALLOUT_PADDING * PlayerHeader::barHeight()));
    callout.setArrow(Callout::Side::Top, {});
    callout.setBackground(Skin::picture(AppContext::appAssets()->emptyTexture()));
    return callout;
}

} // namespace

// The order of the initialisers is also the order of the controls in their rows, so moving a
// member in the class moves its control on the screen.
PlayerHeader::PlayerHeader()
    : _lessons(leftItems().add<Button>("", FretzelButtonTheme::LESSONS_MENU_BUTTON)),
      _lessonName(leftItems().add<Label>()),
      _tempo(rightItems().add<Button>("100%", FretzelButtonTheme::TEMPO_BUTTON)),
      _settingsGroup(rightItems().add<Container>(Layout::row())),
      _settings(_settingsGroup.add<Button>("", FretzelButtonTheme::PLAYER_SETTINGS_MENU_BUTTON)),
      _micContainer(_settingsGroup.add<Container>(Layout::row(Align::Center))),
      _transport(rightItems().add<Container>(Layout::row())),
      _rewind(_transport.add<Button>("", FretzelButtonTheme::PLAYER_REWIND_BUTTON)),
      _playPause(_transport.add<Button>("", FretzelButtonTheme::PLAYER_PLAY_PAUSE_BUTTON)) {
    const double gap = std::round(GAP * stageWidth());
    const Size button = buttonSize();
    setSize(stageWidth(), barHeight());
    leftItems().layout().gap = gap;
    rightItems().layout().gap = gap;

    for (Button* wide : {&_lessons, &_tempo})
        wide->setSize(button.width, button.height);
    for (Button* joined : {&_settings, &_rewind, &_playPause})
        joined->setSize(std::round(JOINED_BUTTON_WIDTH * stageWidth()), button.height);

    const TextFormat nameFormat = Dictionary::withEmbedFonts(
        {.font = FontFamily::ROPA_SANS, .size = NAME_SIZE * barHeight(), .color = 0xFFFFFF});
    _lessonName.setTextFormat(nameFormat);
    // The name gets what the left group has left after the button and two gaps. On a stage 1000
    // wide the group takes 440 and the gaps 20, which leaves 420 less the button's width.
    _lessonName.setMaxWidth(LEFT_GROUP_WIDTH * stageWidth() - button.width - 2 * gap);

    const TexturePtr plate = AppContext::appAssets()->playerPlaySkin();
    // The corners keep their size while the middle stretches to the meter's width; `inside` fits
    // the padding to the plate's size.
    _micContainer.setBackground(Skin::sliced(plate, Padding::all(CORNER).inside(plate->size())));
    _micContainer.setSize(std::trunc(MIC_GAUGE_WIDTH * stageWidth()), button.height);
    // The transport and tempo stay hidden until the screen shows them; the settings group is not
    // affected.
    showLessonControls(false);

    _lessons.triggered.connect(this, [this] { lessonsTriggered.dispatch(); });
    _rewind.triggered.connect(this, [this] { rewindTriggered.dispatch(); });
    _playPause.triggered.connect(this, [this] { playPauseTriggered.dispatch(); });
    _tempo.triggered.connect(this, [this] { tempoClickHandler(); });
    _settings.triggered.connect(this, [this] { settingsClickHandler(); });
}

double PlayerHeader::barHeight() {
    return stageHeight() * FretzelMobileTheme::HEADER_STAGE_HEIGHT_RATIO;
}

// The width is derived from the height after rounding, so the proportions follow the height that
// is really used.
Size PlayerHeader::buttonSize() {
    const double height = std::round(FretzelMobileTheme::BUTTON_HEADER_HEIGHT_RATIO * barHeight());
    return {std::round(FretzelMobileTheme::BUTTON_WIDTH_HEIGHT_RATIO * height), height};
}

void PlayerHeader::addedToStage() {
    setBackground(Skin::picture(AppContext::appAssets()->top_header_grad_bm()));
    setPadding(Padding::symmetric(0, std::round(GAP * stageWidth())));
}

// The limit depends on the device group and counts characters through `Text`, not bytes, so a name
// is not cut inside a multibyte character. On a small device a name of 30 characters becomes its
// first 22 and three dots.
void PlayerHeader::setLessonName(const std::string& name) {
    const std::size_t most = AppContext::deviceGroup() == Constants::DEVICE_GROUP_SMALL
                                 ? MAX_LESSON_NAME_LENGTH_SMALL
                                 : MAX_LESSON_NAME_LENGTH;
    _lessonName.setText(Text::length(name) > most ? Text::substring(name, 0, most) + "..." : name);
}

void PlayerHeader::buildMicGauge() {
    // An empty container stands for a meter not yet built, so repeated calls add nothing. The
    // meter takes the size that the constructor gave the container.
    if (_micContainer.numChildren() == 0)
        _micContainer.add<MicGauge>(_micContainer.width(), _micContainer.height());
}

void PlayerHeader::showLessonControls(bool show) {
    _tempo.setVisible(show);
    _transport.setVisible(show);
}

void PlayerHeader::closeCallouts() {
    _tempoCallout.dispose();
    _settingsCallout.dispose();
}

// A second tap on the button closes the selector. Opening it dereferences the current track, so a
// lesson must be set; the button is hidden while the lesson controls are.
void PlayerHeader::tempoClickHandler() {
    if (_tempoCallout) {
        _tempoCallout.dispose();
        return;
    }
    auto pane = std::make_unique<TempoPane>(_currentTrackTempo, AppContext::track()->normalizedTempo());
    pane->chosen.connect(this, [this](int tempo, int tempoClass) {
        // Closed before the signal goes out, so that listeners find the selector gone.
        _tempoCallout.dispose();
        tempoChosen.dispatch(tempo, tempoClass);
    });
    _tempoCallout = showPane(std::move(pane), _tempo);
}

void PlayerHeader::settingsClickHandler() {
    // Works as a toggle, like the tempo button, but the pane reports nothing back through the
    // header.
    if (_settingsCallout)
        _settingsCallout.dispose();
    else
        _settingsCallout =
            showPane(std::make_unique<SettingsPane>(SETTINGS_WIDTH * stageWidth(), barHeight()), _settings);
}

} // namespace fretzel
