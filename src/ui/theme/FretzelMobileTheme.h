#pragma once

#include "platform/controls/Theme.h"
#include "platform/display/Image.h"
#include "platform/display/TextFormat.h"
#include "platform/display/TextureAtlas.h"
#include "ui/theme/FontFamily.h"

namespace fretzel {

class Button;
class Callout;
class Header;
class Label;
class PickerList;
class ScrollContainer;
class TextInput;
class ToggleSwitch;

/// The look of every kind of control, the wood behind the screens, and the ratios that screens size their
/// bars by. A look that takes a picture from a screen's atlas needs that atlas held when its control joins
/// the stage.
class FretzelMobileTheme : public Theme {
public:
    // Style names of buttons.
    static constexpr char CLOSE_BUTTON[] = "close-btn-std";
    static constexpr char SKIP_BUTTON[] = "skip-btn-std";

    static constexpr Color LIGHT_TEXT_COLOR = 0xE5E5E5;
    static constexpr Color DARK_TEXT_COLOR = 0x1A1A1A;
    static constexpr Color DISABLED_TEXT_COLOR = 0x333333;
    /// Of the labels on coloured buttons.
    static constexpr Color WHITE_TEXT_COLOR = 0xEEEEEE;

    static constexpr double HEADER_DEFAULT_SCREEN_HEIGHT_RATIO = 0.085;
    static constexpr double HEADER_SMALL_SCREEN_HEIGHT_RATIO = 0.12;
    /// A header button's height as a fraction of its header's, and its width as a multiple of its height.
    static constexpr double BUTTON_HEADER_HEIGHT_RATIO = 0.8;
    static constexpr double BUTTON_WIDTH_HEIGHT_RATIO = 1.6;

    // Fractions of the stage's height. They are final before the theme or any screen is made.
    static inline double HEADER_STAGE_HEIGHT_RATIO = HEADER_DEFAULT_SCREEN_HEIGHT_RATIO;
    static inline double MARKET_HEADER_HEIGHT_RATIO = 0.2;
    static inline double MARKET_CATEGORY_SELECTOR_RATIO = 0.09;
    /// A factor on the side of a popup's close button.
    static inline double POPUP_CLOSE_BUTTON = 1;

    /// Enlarges the four ratios above, so that fingers still find things on a phone.
    static void useSmallDeviceRatios();
    /// Gives them their values for a tablet, which they have at start-up.
    static void useDefaultRatios();

    /// Without `scaleToDPI` the scale is 1.
    explicit FretzelMobileTheme(Stage& root, bool scaleToDPI = true);
    ~FretzelMobileTheme() override;

    /// The screen's density over the one that the looks' base sizes are drawn for.
    [[nodiscard]] double scale() const { return _scale; }

protected:
    /// The flat default look, which most styles build on.
    void buttonInitializer(Button& button) const;
    /// The margins and least sizes of the buttons that are pictures.
    void setPictureButtonFrame(Button& button) const;
    static void setLabelFormats(Button& button, const TextFormat& format, const TextFormat& disabledFormat);

private:
    void registerLooks();

    void labelInitializer(Label& label) const;
    void closeButtonInitializer(Button& button) const;
    void skipButtonInitializer(Button& button) const;
    void toggleSwitchInitializer(ToggleSwitch& toggle) const;
    void toggleSwitchTrackInitializer(Button& track) const;
    void textInputInitializer(TextInput& input) const;
    void pickerListInitializer(PickerList& picker) const;
    void pickerListButtonInitializer(Button& button) const;
    void pickerListItemRendererInitializer(Button& row) const;
    void headerInitializer(Header& header) const;
    void calloutInitializer(Callout& callout) const;
    void scrollerInitializer(ScrollContainer& scroller) const;

    // Skins from the theme's atlas, at the DPI scale.
    [[nodiscard]] Skin picture(std::string_view name) const;
    [[nodiscard]] Skin sliced(std::string_view name, const Rect& grid) const;

    double _scale;
    TextureAtlas _atlas;
    Weak<Image> _primaryBackground;

    TextFormat _smallLightTextFormat;
    TextFormat _smallUIDarkTextFormat;
    TextFormat _smallUIDisabledTextFormat;
    TextFormat _largeLightTextFormat;
    TextFormat _largeDarkTextFormat;
    TextFormat _pickerListButtonTextFormat;
    TextFormat _toggleSwitchButtonTextFormat;
};

} // namespace fretzel
