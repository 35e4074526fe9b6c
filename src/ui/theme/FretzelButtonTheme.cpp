/*
 * Gives each named button style its skins, icons and label formats, sized from the stage. The
 * constructor registers one initializer per style name. Looks that need only the button and the
 * art are free functions; those that build on the base theme are lambdas that capture the theme
 * and call `setTextButton` or `setPlayerHeaderButton` first. Order matters inside a look, as later
 * calls replace or copy what earlier ones have set.
 */
#include "ui/theme/FretzelButtonTheme.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "platform/controls/Button.h"
#include "ui/theme/IAppAssets.h"

namespace fretzel {
namespace {

using enum Button::State;

// Label sizes, as fractions of the stage's height.
constexpr double BIG_LABEL = 0.075;
constexpr double MEDIUM_LABEL = 0.05;
constexpr double SETTINGS_LABEL = 0.045;
constexpr double SMALL_LABEL = 0.035;
// Also the label size of the share button.
constexpr double PLAY_END_LABEL = 0.03;
constexpr double LEVEL_LABEL = 0.03;
constexpr double EXTRA_SMALL_LABEL = 0.025;
constexpr double TEMPO_LABEL = 0.0135;

constexpr Color SOCIAL_COLOR = 0x37528C;
constexpr Color SOCIAL_DOWN_COLOR = 0x1D2C4D;
constexpr Color TEMPO_DISABLED_COLOR = 0x666666;
constexpr Color LEVEL_COLOR = 0x004753;
constexpr Color LEVEL_DISABLED_COLOR = 0x999999;

// How much larger things are on a small device.
constexpr double SMALL_HEADER_ICON_FACTOR = 1.2;
// Brings the tempo label of a small device to 0.0135 × 1.25 = 0.016875 of the stage's height.
constexpr double SMALL_TEMPO_TEXT_FACTOR = 1.25;

// Called only while a look is being applied, so the assets must be in the context before the first
// styled button is made, not before the theme is.
const IAppAssets& assets() {
    return *AppContext::appAssets();
}

// Reads the stage's height at the call, so a look gets the size that holds when it runs. On a
// stage 768 high, `MEDIUM_LABEL` gives 38.4.
TextFormat labelFormat(double ratio, Color color = FretzelMobileTheme::WHITE_TEXT_COLOR) {
    return {FontFamily::ANTON, stageHeight() * ratio, color};
}

/// The scale at which `icon` is `widthRatio` × the stage's width wide.
double iconScale(const TexturePtr& icon, double widthRatio) {
    // A texture that is not held is null and gets the neutral scale 1. On a stage 1024 wide, an
    // icon 128 wide at a ratio of 0.044 gets 45.056 / 128 = 0.352.
    return icon ? stageWidth() * widthRatio / icon->width() : 1;
}

/// Header icons are larger in the taller header of a small device.
double reCalcRatio(double widthRatio) {
    // An exact comparison, which holds only while the ratio in use is the very value of the
    // small-screen constant.
    const bool isSmallScreenHeader =
        FretzelMobileTheme::HEADER_STAGE_HEIGHT_RATIO == FretzelMobileTheme::HEADER_SMALL_SCREEN_HEIGHT_RATIO;
    // For example, 0.058 becomes 0.0696.
    return widthRatio * (isSmallScreenHeader ? SMALL_HEADER_ICON_FACTOR : 1);
}

double headerIconScale(const TexturePtr& icon, double widthRatio) {
    return iconScale(icon, reCalcRatio(widthRatio));
}

/// The pressed icon keeps its natural size relative to the other. Answers the scale of both.
double setHeaderIcons(Button& button, const TexturePtr& up, const TexturePtr& down, double widthRatio) {
    // Only the up icon is fitted to the ratio. With 0.053 of 1024 and an up icon 100 wide, the
    // scale is about 0.543, and a pressed icon 120 wide comes out about 65 wide.
    const double scale = headerIconScale(up, widthRatio);
    button.setIcon({Up}, Skin::picture(up, scale));
    button.setIcon({Down}, Skin::picture(down, scale));
    return scale;
}

void setPlayerHeaderButtonSkin(Button& button) {
    button.setSkin({Up}, Skin::picture(assets().buttonNormalSkin()));
}

void setRewindSkins(Button& button) {
    button.setSkin({Up}, Skin::picture(assets().playerRewNormalSkin()));
    button.setSkin({Down, SelectedDown}, Skin::picture(assets().playerRewPressedSkin()));
}

/// For buttons that look pressed while they are selected.
void setToggleSkins(Button& button, const TexturePtr& up, const TexturePtr& down) {
    button.setSkin({Up}, Skin::picture(up));
    button.setSkin({Down, Selected}, Skin::picture(down));
}

// Sets skins only. The share button relies on this to keep the label formats it already has.
void setSocialSkins(Button& button) {
    button.setSkin({Up, Selected}, Skin::flat(SOCIAL_COLOR));
    button.setSkin({Down, SelectedDown}, Skin::flat(SOCIAL_DOWN_COLOR));
}

void lessonsMenuInitializer(Button& button) {
    setPlayerHeaderButtonSkin(button);
    setHeaderIcons(button, assets().playerLessonsMenuNormal(), assets().playerLessonsMenuPressed(), 0.058);
    // Copies the icon set for the pressed state, so it has to follow `setHeaderIcons`.
    button.setIcon({Selected}, button.icon(Down));
}

void backInitializer(Button& button) {
    setPlayerHeaderButtonSkin(button);
    setHeaderIcons(button, assets().backArrow(), assets().backArrowPressed(), 0.035);
}

void tunerInitializer(Button& button) {
    const TexturePtr fork = assets().tunerIcon();
    const TexturePtr glowing = assets().tunerIconPressed();
    setPlayerHeaderButtonSkin(button);
    // Each picture is fitted to its own ratio, unlike in `setHeaderIcons`. On a stage 1024 wide
    // with a normal header, the fork is 30.72 wide and the glowing one 51.2.
    button.setIcon({Up}, Skin::picture(fork, headerIconScale(fork, 0.03)));
    button.setIcon({Down}, Skin::picture(glowing, headerIconScale(glowing, 0.05)));
}

void playerSettingsInitializer(Button& button) {
    const TexturePtr icon = assets().playerEqulaizerNormal();
    setRewindSkins(button);
    // The same icon serves both states, so a press shows only in the skin.
    setHeaderIcons(button, icon, icon, 0.033);
}

void rewindInitializer(Button& button) {
    setRewindSkins(button);
    setHeaderIcons(button, assets().playerRewNormal(), assets().playerRewPressed(), 0.072);
}

void playPauseInitializer(Button& button) {
    setToggleSkins(button, assets().playerPlaySkin(), assets().playerPauseSkin());
    const double scale =
        setHeaderIcons(button, assets().playerPlayNormal(), assets().playerPlayPressed(), 0.053);
    // Uses the scale found for the play icon, so that the pause icon keeps its natural size
    // relative to it.
    button.setIcon({Selected}, Skin::picture(assets().playerPause(), scale));
}

void tempoInitializer(Button& button) {
    const bool isSmall = AppContext::deviceGroup() == Constants::DEVICE_GROUP_SMALL;
    const double tempoTextFactor = isSmall ? SMALL_TEMPO_TEXT_FACTOR : 1;
    button.setSkin({Up}, Skin::picture(assets().playerMetronomeButton()));
    button.setLabelFormat({Up}, labelFormat(TEMPO_LABEL * tempoTextFactor));
    // Moves the label left and up from its usual place. Only the upward part grows with the text:
    // on a stage 768 high it is 13.056, and 16.32 on a small device.
    button.setLabelOffset({-stageWidth() * 0.007, -stageHeight() * 0.017 * tempoTextFactor});
}

/// All three segments take the proportions of the right one.
void setTempoPrecentButtons(Button& button, const TexturePtr& up, const TexturePtr& down) {
    const TexturePtr model = assets().playerTempoButtonRightDown();
    // The size comes from the scaled picture and not from the button. On a stage 1024 wide, a
    // model of 170 × 100 has the scale 0.512 and gives 87.04 × 51.2.
    const Size size = Skin::picture(model, iconScale(model, 0.085)).naturalSize;
    setToggleSkins(button, up, down);
    button.setSize(size.width, size.height);
    button.setLabelFormat({Up}, labelFormat(EXTRA_SMALL_LABEL));
    // The disabled label differs in colour only.
    button.setLabelFormat({Disabled}, labelFormat(EXTRA_SMALL_LABEL, TEMPO_DISABLED_COLOR));
}

void tempoLeftInitializer(Button& button) {
    setTempoPrecentButtons(button, assets().playerTempoButtonLeft(), assets().playerTempoButtonLeftDown());
}

void tempoMiddleInitializer(Button& button) {
    setTempoPrecentButtons(button, assets().playerTempoButtonMiddle(),
                           assets().playerTempoButtonMiddleDown());
}

void tempoRightInitializer(Button& button) {
    setTempoPrecentButtons(button, assets().playerTempoButtonRight(), assets().playerTempoButtonRightDown());
}

void fbInitializer(Button& button) {
    const TexturePtr icon = assets().loginFacebookButtonIcon();
    setSocialSkins(button);
    // With the manual position the look sets no place for the icon; the welcome screen does so
    // with an offset.
    button.setIcon(Skin::picture(icon, iconScale(icon, 0.044)), Button::IconPosition::Manual);
    button.setLabelFormat({Up}, Dictionary::withEmbedFonts(labelFormat(MEDIUM_LABEL)));
}

void coursePopupInitializer(Button& button) {
    button.setSkin({Up}, Skin::picture(assets().marketCoursePopupButton()));
    button.setSkin({Down}, Skin::picture(assets().marketCoursePopupButtonPressed()));
    // This label is sized from the stage's width, unlike those that use `labelFormat`: 25.6 on a
    // stage 1024 wide.
    button.setLabelFormat({Up}, Dictionary::withEmbedFonts({.font = FontFamily::ANTON,
                                                            .size = stageWidth() * 0.025,
                                                            .color = FretzelMobileTheme::WHITE_TEXT_COLOR,
                                                            .align = TextAlign::Center}));
}

void customInitializer(Button& button) {
    // Spreads the skin the button already has for `Up`, so that skin must be set before this look
    // runs.
    button.setSkin({Selected, Down, SelectedDown}, button.skin(Up));
}

void levelInitializer(Button& button) {
    const auto format = [](Color color) {
        return Dictionary::withEmbedFonts({FontFamily::ROPA_SANS, stageHeight() * LEVEL_LABEL, color});
    };
    // Needs a `Selected` skin on the button beforehand. Being pressed then looks like being
    // selected.
    button.setSkin({Down, SelectedDown}, button.skin(Selected));
    button.setLabelFormat({Up, Selected}, format(LEVEL_COLOR));
    button.setLabelFormat({Disabled}, format(LEVEL_DISABLED_COLOR));
}

} // namespace

// The body only registers looks. Stage sizes and textures are read later, when a look runs on a
// button.
FretzelButtonTheme::FretzelButtonTheme(Stage& root, bool scaleToDPI) : FretzelMobileTheme(root, scaleToDPI) {
    registerTextStyles();
    registerHeaderStyles();
    setLook<Button>(fbInitializer, FB_BUTTON);
    setLook<Button>(tempoInitializer, TEMPO_BUTTON);
    setLook<Button>(tempoLeftInitializer, TEMPO_LEFT_BUTTON);
    setLook<Button>(tempoMiddleInitializer, TEMPO_MIDDLE_BUTTON);
    setLook<Button>(tempoRightInitializer, TEMPO_RIGHT_BUTTON);
    setLook<Button>(coursePopupInitializer, MARKET_COURSE_POPUP_BUTTON_BIG);
    setLook<Button>(customInitializer, CUSTOM_BTN);
    setLook<Button>(levelInitializer, LEVEL_BTN);
}

void FretzelButtonTheme::registerTextStyles() {
    constexpr std::pair<const char*, double> STYLES[] = {
        {BIG_LOGIN_BUTTON, BIG_LABEL},
        {MEDIUM_WHITE_FONT_BUTTON, MEDIUM_LABEL},
        {SETTING_SCREEN_WHITE_FONT_BUTTON, SETTINGS_LABEL},
        {WHITE_FONT_BUTTON, SMALL_LABEL},
        {PLAY_END_WHITE_FONT_BUTTON, PLAY_END_LABEL},
        {SMALL_WHITE_FONT_BUTTON, EXTRA_SMALL_LABEL},
    };
    // The ratio is copied into the lambda, which outlives the loop. The captured `this` means that
    // the theme must live as long as its looks are used.
    for (const auto& [name, label] : STYLES)
        setLook<Button>([this, ratio = label](Button& button) { setTextButton(button, ratio); }, name);

    // The social skins come after `setTextButton`, so that they replace the skins of the ordinary
    // text button. The last step copies the finished `Up` format, which keeps the label unchanged
    // while the button is disabled.
    const auto shareInitializer = [this](Button& button) {
        setTextButton(button, PLAY_END_LABEL);
        setSocialSkins(button);
        button.setLabelFormat({Disabled, SelectedDisabled}, button.labelFormat(Up));
    };
    setLook<Button>(shareInitializer, SHARE_BUTTON);
}

void FretzelButtonTheme::registerHeaderStyles() {
    constexpr std::pair<const char*, void (*)(Button&)> STYLES[] = {
        {LESSONS_MENU_BUTTON, lessonsMenuInitializer},
        {LESSON_LIST_BACK_BUTTON, backInitializer},
        {SETTINGS_BACK_BUTTON, backInitializer},
        {LESSON_LIST_TUNER_BUTTON, tunerInitializer},
        {PLAYER_SETTINGS_MENU_BUTTON, playerSettingsInitializer},
        {PLAYER_REWIND_BUTTON, rewindInitializer},
        {PLAYER_PLAY_PAUSE_BUTTON, playPauseInitializer},
    };
    for (const auto& [name, initializer] : STYLES) {
        const auto look = [this, setPictures = initializer](Button& button) {
            // The common frame comes first, so that the pictures of the style have the last word.
            setPlayerHeaderButton(button);
            setPictures(button);
        };
        setLook<Button>(look, name);
    }
}

// Starts from the theme's ordinary button and changes only the labels. The format is passed twice,
// once adapted by `withEmbedFonts` and once as built.
void FretzelButtonTheme::setTextButton(Button& button, double labelRatio) const {
    const TextFormat format = labelFormat(labelRatio);
    buttonInitializer(button);
    setLabelFormats(button, Dictionary::withEmbedFonts(format), format);
}

// Like `setTextButton`, but on the frame for picture buttons and with the largest label size,
// whatever the style.
void FretzelButtonTheme::setPlayerHeaderButton(Button& button) const {
    const TextFormat format = labelFormat(BIG_LABEL);
    setPictureButtonFrame(button);
    setLabelFormats(button, Dictionary::withEmbedFonts(format), format);
}

} // namespace fretzel
