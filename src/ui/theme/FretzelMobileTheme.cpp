/*
 * Builds the application's base look and hands it to the controls. The constructor works out one
 * density scale, loads the theme's own atlas, prepares the text formats, lays the background
 * picture on the stage and then registers an initializer for each kind of control or style name.
 * When an initializer runs, it gets its control by reference and sets skins, label formats,
 * padding and least sizes on it. Some sizes are base numbers multiplied by the density scale,
 * others are fractions of the stage's width or height, so the two groups react to different
 * things. Pictures come either from the theme's own atlas or from the application's assets.
 */
#include "ui/theme/FretzelMobileTheme.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "platform/controls/Callout.h"
#include "platform/controls/Header.h"
#include "platform/controls/ListRow.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/PopupLayer.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/runtime/Runtime.h"
#include "ui/renderers/CategoryItemBlock.h"
#include "ui/theme/IAppAssets.h"
#include "ui/theme/Packaged.h"

namespace fretzel {
namespace {

using enum Button::State;
using FontFamily::ANTON;

// Ties two places together: `pickerListInitializer` gives this name to the rows of a picker's
// list, and `registerLooks` registers the row look under it. Both must use the same name, or the
// rows miss their look.
constexpr char COMPONENT_NAME_PICKER_LIST_ITEM_RENDERER[] = "picker-list-row";

// The densities that base sizes are drawn for.
constexpr double ORIGINAL_DPI_IPAD_RETINA = 264;
constexpr double ORIGINAL_DPI_IPHONE_RETINA = 326;

// Base sizes, to be multiplied by the scale.
constexpr double MIN_CONTROL_SIDE = 60;
// Larger than the visible least side, so that a small control still answers a finger that lands
// just beside it. At scale 1.5 a control may be 90 wide while its touch area is at least 132.
constexpr double MIN_TOUCH_SIDE = 88;
constexpr double ICON_GAP = 12;

constexpr char BACKGROUND_SKIN[] = "background-skin";
constexpr char BACKGROUND_DISABLED_SKIN[] = "background-disabled-skin";
constexpr char BACKGROUND_FOCUSED_SKIN[] = "background-focused-skin";

// The parts of the skins that stretch, in their own pixels.
constexpr Rect DEFAULT_SCALE9_GRID{5, 5, 22, 22};
// Order is x, y, width, height. Only a strip 3 pixels wide, starting 13 pixels from the left,
// stretches sideways; the strip begins at the very top, so no upper edge is kept fixed.
constexpr Rect ITEM_RENDERER_SCALE9_GRID{13, 0, 3, 82};
// The first number is the fixed end of the thumb before the stretching part, the second is the
// length of that part. `makeScrollBar` applies them along the bar's direction.
constexpr double SCROLL_BAR_THUMB_REGION1 = 5;
constexpr double SCROLL_BAR_THUMB_REGION2 = 14;

constexpr Color BUTTON_COLOR = 0x00BCD6;
constexpr Color BUTTON_DOWN_COLOR = 0x006C7A;
constexpr Color BUTTON_DISABLED_COLOR = 0xB3B3B3;
constexpr Color HEADER_TOP_COLOR = 0x676767;
constexpr Color HEADER_BOTTOM_COLOR = 0x1A1A1A;
constexpr double OVERLAY_ALPHA = 0.85;

// The density is rounded down before the division, which is still a floating-point one. A phone of
// 401.7 dpi gives 401 / 326, about 1.23; a tablet of 264 dpi gives exactly 1.
double dpiScale() {
    return std::floor(Runtime::system().screen().dpi) /
           (Theme::isTablet() ? ORIGINAL_DPI_IPAD_RETINA : ORIGINAL_DPI_IPHONE_RETINA);
}

/// For the parts of a control that keep what their owner gives them.
void nothingInitializer(Button&) {}

// The tracks are buttons whose own registered look does nothing, so the pictures set here are not
// painted over by a look of theirs. The thumb is handled apart, in `sliderButtonInitializer`.
void sliderInitializer(Slider& slider) {
    const auto assets = AppContext::appAssets();
    slider.minimumTrack().setSkin({Up}, Skin::picture(assets->playerSettingCalloutLineGreen()));
    slider.maximumTrack().setSkin({Up}, Skin::picture(assets->playerSettingCalloutLineBlack()));
}

void sliderButtonInitializer(Button& thumb) {
    // Follows the stage's width, not the density scale: on a stage 1024 wide the thumb is a square
    // of about 36.
    const double side = stageWidth() * 0.035;
    thumb.setSkin({Up}, Skin::picture(AppContext::appAssets()->playerSettingCalloutRoundController()));
    thumb.setSize(side, side);
}

// Bound into the factories that `scrollerInitializer` hands out. It takes the texture and the
// scale as arguments because it has no access to the theme.
std::unique_ptr<ScrollBar> makeScrollBar(Direction direction, const TexturePtr& thumb, double scale) {
    const bool vertical = direction == Direction::Vertical;
    const double length = 10 * scale;
    const double margin = 4 * scale;
    // Across the bar the middle part spans the whole thumb, so only its length is cut into fixed
    // ends and a stretching centre.
    const Rect middle = vertical
                            ? Rect{0, SCROLL_BAR_THUMB_REGION1, thumb->width(), SCROLL_BAR_THUMB_REGION2}
                            : Rect{SCROLL_BAR_THUMB_REGION1, 0, SCROLL_BAR_THUMB_REGION2, thumb->height()};
    // The skin's natural size is then overridden along the bar's direction only; its thickness
    // stays what the slicing gave. At scale 2 the natural length becomes 20.
    Skin skin = Skin::sliced(thumb, middle, scale);
    (vertical ? skin.naturalSize.height : skin.naturalSize.width) = length;

    auto bar = std::make_unique<ScrollBar>(direction, skin);
    // The margin is left out on one side: the top for a horizontal bar, the left for a vertical
    // one, which is the side facing the content.
    bar->setPadding(
        {.top = vertical ? margin : 0, .right = margin, .bottom = margin, .left = vertical ? 0 : margin});
    return bar;
}

} // namespace

// The ratios are static and shared by the whole program, so call this before anything reads them;
// sizes already worked out from them do not change. On a stage 640 high the header ratio gives
// 76.8 here against 54.4 by default.
void FretzelMobileTheme::useSmallDeviceRatios() {
    HEADER_STAGE_HEIGHT_RATIO = HEADER_SMALL_SCREEN_HEIGHT_RATIO;
    MARKET_HEADER_HEIGHT_RATIO = 0.25;
    MARKET_CATEGORY_SELECTOR_RATIO = 0.11;
    POPUP_CLOSE_BUTTON = 1.4;
}

void FretzelMobileTheme::useDefaultRatios() {
    HEADER_STAGE_HEIGHT_RATIO = HEADER_DEFAULT_SCREEN_HEIGHT_RATIO;
    MARKET_HEADER_HEIGHT_RATIO = 0.2;
    MARKET_CATEGORY_SELECTOR_RATIO = 0.09;
    POPUP_CLOSE_BUTTON = 1;
}

// `_scale` is declared first in the class and so is initialized first, which the text formats rely
// on; keep that order. The picker and toggle formats take their size from the stage's height
// instead, for example 34.56 for the picker on a stage 768 high.
FretzelMobileTheme::FretzelMobileTheme(Stage& root, bool scaleToDPI)
    : Theme(root),
      _scale(scaleToDPI ? dpiScale() : 1),
      _atlas(Packaged::embeddedPicture("theme/fretzelapp.png"),
             Packaged::embeddedXml("theme/fretzelapp.xml")),
      _smallLightTextFormat{ANTON, 24 * _scale, LIGHT_TEXT_COLOR},
      _smallUIDarkTextFormat{.font = ANTON, .size = 24 * _scale, .color = DARK_TEXT_COLOR, .bold = true},
      _smallUIDisabledTextFormat{
          .font = ANTON, .size = 24 * _scale, .color = DISABLED_TEXT_COLOR, .bold = true},
      _largeLightTextFormat{ANTON, 30 * _scale, LIGHT_TEXT_COLOR},
      _largeDarkTextFormat{ANTON, 30 * _scale, DARK_TEXT_COLOR},
      _pickerListButtonTextFormat{ANTON, root.height() * 0.045, WHITE_TEXT_COLOR},
      _toggleSwitchButtonTextFormat{
          .font = ANTON, .size = root.height() * 0.035, .color = DARK_TEXT_COLOR, .bold = true} {
    PopupLayer::setDefaultOverlay(Skin::flat(DARK_TEXT_COLOR, OVERLAY_ALPHA));
    Callout::setStagePadding(16 * _scale);

    // Index 0 puts the picture beneath whatever else the stage holds. The stage owns the image and
    // the theme keeps only a weak handle to it. Being tiled, the picture repeats over the enlarged
    // area rather than being stretched.
    _primaryBackground =
        root.addChild(std::make_unique<Image>(Skin::tiled(AppContext::appAssets()->blank_bg_bm())), 0);
    _primaryBackground->setSize(root.width(), root.height());

    registerLooks();
}

FretzelMobileTheme::~FretzelMobileTheme() {
    // The stage owns the picture, so it would stay there after the theme if it were not disposed
    // of here.
    _primaryBackground.dispose();
}

void FretzelMobileTheme::registerLooks() {
    using Self = FretzelMobileTheme;
    // Binds a member initializer to a bare `this`. The registered looks therefore must not run
    // once the theme is gone.
    const auto look = [this](auto initializer) { return std::bind_front(initializer, this); };

    // An entry without a style name is the default for its type; one with a name serves the
    // controls that carry that style.
    setLook<Label>(look(&Self::labelInitializer));
    setLook<Button>(look(&Self::buttonInitializer));
    setLook<Button>(look(&Self::closeButtonInitializer), CLOSE_BUTTON);
    setLook<Button>(look(&Self::skipButtonInitializer), SKIP_BUTTON);
    setLook<Button>(sliderButtonInitializer, Slider::THUMB_STYLE);
    setLook<Button>(look(&Self::pickerListButtonInitializer), PickerList::BUTTON_STYLE);
    // The owners dress these parts themselves: `sliderInitializer` sets the skins of the tracks,
    // and `makeScrollBar` passes the thumb's skin to the scroll bar.
    setLook<Button>(nothingInitializer, Slider::MINIMUM_TRACK_STYLE);
    setLook<Button>(nothingInitializer, Slider::MAXIMUM_TRACK_STYLE);
    setLook<Button>(look(&Self::toggleSwitchTrackInitializer), ToggleSwitch::ON_TRACK_STYLE);
    setLook<Button>(look(&Self::toggleSwitchTrackInitializer), ToggleSwitch::OFF_TRACK_STYLE);
    setLook<Button>(nothingInitializer, ScrollBar::THUMB_STYLE);
    setLook<ListRow>(look(&Self::pickerListItemRendererInitializer),
                     COMPONENT_NAME_PICKER_LIST_ITEM_RENDERER);
    setLook<Slider>(sliderInitializer);
    setLook<ToggleSwitch>(look(&Self::toggleSwitchInitializer));
    setLook<TextInput>(look(&Self::textInputInitializer));
    setLook<PickerList>(look(&Self::pickerListInitializer));
    setLook<Header>(look(&Self::headerInitializer));
    setLook<Callout>(look(&Self::calloutInitializer));
    setLook<List>(look(&Self::scrollerInitializer));
    setLook<CategoryItemBlock>(look(&Self::scrollerInitializer));
}

// A format that the label already has is kept, so a caller's choice made before this look runs
// wins over the theme's.
void FretzelMobileTheme::labelInitializer(Label& label) const {
    if (!label.textFormat())
        label.setTextFormat(Dictionary::withEmbedFonts(_smallLightTextFormat));
}

// Also the groundwork for other styles, which call it first and then replace single settings. The
// measures are fractions of the stage's width: on a stage 1024 wide the least side is about 31 and
// the least touch side about 46.
void FretzelMobileTheme::buttonInitializer(Button& button) const {
    const auto flat = [](Color color) { return Skin::flat(color).withNaturalSize(20, 20); };
    button.setSkin({Up, Selected}, flat(BUTTON_COLOR));
    button.setSkin({Down, SelectedDown}, flat(BUTTON_DOWN_COLOR));
    button.setSkin({Disabled, SelectedDisabled}, flat(BUTTON_DISABLED_COLOR));
    setLabelFormats(button, _smallUIDarkTextFormat, _smallUIDisabledTextFormat);

    const double w = stageWidth();
    button.setPadding(Padding::symmetric(w * 0.004, w * 0.0085));
    button.setGap(w * 0.006);
    button.setMinSize(w * 0.03, w * 0.03);
    button.setMinTouchSize(w * 0.045, w * 0.045);
}

void FretzelMobileTheme::setPictureButtonFrame(Button& button) const {
    button.setPadding(Padding::symmetric(8 * _scale, 16 * _scale));
    button.setGap(ICON_GAP * _scale);
    button.setMinSize(MIN_CONTROL_SIDE * _scale, MIN_CONTROL_SIDE * _scale);
    button.setMinTouchSize(MIN_TOUCH_SIDE * _scale, MIN_TOUCH_SIDE * _scale);
}

// Sets just the resting and the disabled formats. A style that wants another label while pressed
// must set it itself, as the picker rows do.
void FretzelMobileTheme::setLabelFormats(Button& button, const TextFormat& format,
                                         const TextFormat& disabledFormat) {
    button.setLabelFormat({Up}, format);
    button.setLabelFormat({Disabled, SelectedDisabled}, disabledFormat);
}

// The pictures are asked for each time the look runs, not when it is registered, so they come from
// what the assets hold at that moment.
void FretzelMobileTheme::closeButtonInitializer(Button& button) const {
    const auto assets = AppContext::appAssets();
    button.setSkin({Up}, Skin::picture(assets->closeBtn()));
    button.setSkin({Down}, Skin::picture(assets->closeBtnHover()));
    setLabelFormats(button, _smallUIDarkTextFormat, _smallUIDisabledTextFormat);
    setPictureButtonFrame(button);
}

void FretzelMobileTheme::skipButtonInitializer(Button& button) const {
    // The skin is taller than wide, as the height is the width divided by 0.3. On a stage 768 high
    // it is about 73 by 243, with letters of about 36.
    const double width = stageHeight() * 0.095;
    const Skin skin =
        Skin::picture(AppContext::appAssets()->playerSkipTune()).withNaturalSize(width, width / 0.3);
    button.setSkin({Up}, skin);
    // There is no separate pressed picture; the same one is shown at 70 percent opacity as
    // feedback.
    button.setSkin({Down}, skin.withAlpha(0.7));
    button.setLabelFormat({Up}, {.font = FontFamily::ROPA_SANS,
                                 .size = width / 2,
                                 .color = WHITE_TEXT_COLOR,
                                 .align = TextAlign::Center});
    setPictureButtonFrame(button);
}

void FretzelMobileTheme::toggleSwitchInitializer(ToggleSwitch& toggle) const {
    toggle.setLabelFormat(_toggleSwitchButtonTextFormat);
}

void FretzelMobileTheme::toggleSwitchTrackInitializer(Button& track) const {
    track.setSkin({Up}, Skin::sliced(_atlas.getTexture(BACKGROUND_SKIN), DEFAULT_SCALE9_GRID));
    track.setSkin({Disabled}, Skin::sliced(_atlas.getTexture(BACKGROUND_DISABLED_SKIN), DEFAULT_SCALE9_GRID));
}

void FretzelMobileTheme::textInputInitializer(TextInput& input) const {
    // Serves as both the natural height and the least side. The 264 below is a base width, not a
    // density: at scale 1.5 the field is naturally 396 by 90.
    const double side = MIN_CONTROL_SIDE * _scale;
    const auto background = [&](const char* name) {
        return sliced(name, DEFAULT_SCALE9_GRID).withNaturalSize(264 * _scale, side);
    };
    input.setBackgrounds({.normal = background(BACKGROUND_SKIN),
                          .disabled = background(BACKGROUND_DISABLED_SKIN),
                          .focused = background(BACKGROUND_FOCUSED_SKIN)});
    input.setMinSize(side, side);
    input.setMinTouchSize(MIN_TOUCH_SIDE * _scale, MIN_TOUCH_SIDE * _scale);
    input.setPadding(Padding::symmetric(10 * _scale, 16 * _scale));
    // As with labels, a format that the owner has set already is left alone. The fallback size
    // follows the stage's height, not the density scale.
    if (!input.textFormat())
        input.setTextFormat({FontFamily::HELVETICA, stageHeight() * 0.033, DARK_TEXT_COLOR});
}

void FretzelMobileTheme::pickerListInitializer(PickerList& picker) const {
    // Captures only `this` and no local variable, so the function stays usable after this method
    // has returned, as long as the theme lives.
    const auto prepare = [this](List& list) {
        list.setLayout(Layout::column(Align::Start, Align::End));
        // On a tablet the list sits in a callout, which gets its background and padding from
        // `calloutInitializer`, so only the size is bounded here. On a phone the list has to bring
        // its own background and padding.
        if (isTablet()) {
            list.setMinSize(560 * _scale, 0);
            list.setMaxHeight(528 * _scale);
        } else {
            list.setBackground(sliced(BACKGROUND_DISABLED_SKIN, DEFAULT_SCALE9_GRID));
            list.setPadding(Padding::all(8 * _scale));
        }
    };
    picker.setListLook({.asCallout = isTablet(),
                        .margin = 24 * _scale,
                        .rowStyleName = COMPONENT_NAME_PICKER_LIST_ITEM_RENDERER,
                        .prepare = prepare});
}

void FretzelMobileTheme::pickerListButtonInitializer(Button& button) const {
    // Must come first: it sets a gap and label formats that the lines below replace. Called last,
    // it would undo them.
    buttonInitializer(button);
    button.setIcon(picture("picker-list-icon"), Button::IconPosition::Right);
    button.setGap(Button::UNBOUNDED_GAP);
    setLabelFormats(button, Dictionary::withEmbedFonts(_pickerListButtonTextFormat),
                    _pickerListButtonTextFormat);
}

// Takes a `Button`, although it is registered for `ListRow`. A selected row at rest gets no skin
// of its own here; the visible mark tells it from the others. While pressed, the row changes both
// its skin and its label, from light to dark.
void FretzelMobileTheme::pickerListItemRendererInitializer(Button& row) const {
    const double side = MIN_TOUCH_SIDE * _scale;
    const auto skin = [&](const char* name) {
        return sliced(name, ITEM_RENDERER_SCALE9_GRID).withNaturalSize(side, side);
    };
    row.setSkin({Up}, skin("list-item-up-skin"));
    row.setSkin({Down, SelectedDown}, skin("list-item-selected-skin"));

    // The other rows carry the mark unseen, so that all labels line up.
    const Skin mark = picture("picker-list-item-selected-icon");
    row.setIcon({Up}, mark.withAlpha(0));
    row.setIcon({Selected}, mark);

    row.setLabelFormat({Up}, _largeLightTextFormat);
    row.setLabelFormat({Down, SelectedDown}, _largeDarkTextFormat);
    row.setHorizontalAlign(Align::Start);
    row.setPadding({.top = 8 * _scale, .right = 24 * _scale, .bottom = 8 * _scale, .left = 32 * _scale});
    row.setGap(ICON_GAP * _scale);
    row.setMinSize(side, side);
    row.setMinTouchSize(side, side);
}

void FretzelMobileTheme::headerInitializer(Header& header) const {
    constexpr int GRADIENT_STEPS = 128;
    // One pixel of width is enough because the colour changes only from top to bottom; the
    // background stretches it across the header. Each run of this look makes a new texture, and
    // the bitmap is given up to it.
    Bitmap gradient(1, GRADIENT_STEPS);
    gradient.fillVerticalGradient(HEADER_TOP_COLOR, HEADER_BOTTOM_COLOR);
    header.setBackground(Skin::picture(Texture::fromBitmap(std::move(gradient))));
    header.setMinSize(MIN_TOUCH_SIDE * _scale, MIN_TOUCH_SIDE * _scale);
    header.setPadding(Padding::all(14 * _scale));
}

void FretzelMobileTheme::calloutInitializer(Callout& callout) const {
    callout.setBackground(sliced(BACKGROUND_DISABLED_SKIN, DEFAULT_SCALE9_GRID));
    callout.setArrow(Callout::Side::Top, picture("callout-arrow-top-skin"));
    callout.setArrow(Callout::Side::Right, picture("callout-arrow-right-skin"));
    callout.setArrow(Callout::Side::Bottom, picture("callout-arrow-bottom-skin"));
    callout.setArrow(Callout::Side::Left, picture("callout-arrow-left-skin"));
    callout.setPadding(Padding::all(8 * _scale));
}

// Takes the common base type, so the same look serves both `List` and `CategoryItemBlock`.
void FretzelMobileTheme::scrollerInitializer(ScrollContainer& scroller) const {
    const auto offer = [&](Direction direction, const char* thumb) {
        // `bind_front` copies its arguments, so the factory keeps its own handle to the thumb's
        // texture and its own scale and does not reach back to the theme. The texture is looked up
        // now, not when a bar is made.
        scroller.setScrollBarFactory(
            direction, std::bind_front(makeScrollBar, direction, _atlas.getTexture(thumb), _scale));
    };
    offer(Direction::Vertical, "vertical-scroll-bar-thumb-skin");
    offer(Direction::Horizontal, "horizontal-scroll-bar-thumb-skin");
}

Skin FretzelMobileTheme::picture(std::string_view name) const {
    return Skin::picture(_atlas.getTexture(name), _scale);
}

// The grid is given in the picture's own unscaled pixels; the scale is passed along separately, so
// callers must not multiply the grid themselves.
Skin FretzelMobileTheme::sliced(std::string_view name, const Rect& grid) const {
    return Skin::sliced(_atlas.getTexture(name), grid, _scale);
}

} // namespace fretzel
