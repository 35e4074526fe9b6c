/*
 * Checks the fonts, sizes, colours and pictures that the theme gives to controls according to
 * their style names. The fixture holds the atlases and puts a column on the stage; tests add
 * controls to it and read back their label formats, skins and icons. Most expected sizes are
 * worked out from the stage's width or height, which lets the same test bodies run on both
 * devices, with isSmall choosing where the results differ. Some tests also take screenshots of the
 * controls they have built.
 */
#include "dictionary/Dictionary.h"
#include "platform/controls/Callout.h"
#include "platform/controls/Header.h"
#include "platform/controls/ListRow.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleSwitch.h"
#include "support/AppTest.h"
#include "ui/theme/FretzelButtonTheme.h"

namespace fretzel::test {
namespace {

using enum Button::State;
using Style = FretzelButtonTheme;

class ThemeTest : public AppOnDeviceTest {
protected:
    // The member initialisers below run before this body, so the sheet is already on the stage
    // when it is positioned here.
    ThemeTest() {
        hold(AtlasFamily::Login);
        hold(AtlasFamily::Player);
        sheet.setPosition(20, 20);
    }

    // Rows are stacked from top to bottom, because the sheet that receives them is a column.
    Container& newRow() { return sheet.add<Container>(Layout::row(Align::Start, Align::Center, 10)); }

    // Declared ahead of the tests' use as plain constants: both are read once at construction and
    // would not follow a later change of the stage.
    const double w = stageWidth();
    const double h = stageHeight();
    Container& sheet = stage->add<Container>(Layout::column(Align::Start, Align::Start, 12));
};

TEST_P(ThemeTest, TextStylesSizeTheirLabelsFromTheStage) {
    const std::pair<const char*, double> styles[] = {{"big-login-button", 0.075},
                                                     {"medium-white-font-button", 0.05},
                                                     {"setting_screen_white_font_button", 0.045},
                                                     {"white-font-button", 0.035},
                                                     {"play_end_white_from_button", 0.03},
                                                     {"small-white-font-button", 0.025},
                                                     {"share-button", 0.03}};
    // The ratio is a share of the stage height: at a height of 800, 0.05 gives a font size of 40.
    for (const auto& [style, ratio] : styles) {
        SCOPED_TRACE(style);
        const auto& button = sheet.add<Button>("Play", style);
        EXPECT_EQ(button.labelFormat(Up),
                  (TextFormat{.font = "Anton", .size = h * ratio, .color = 0xEEEEEE, .embedFonts = true}));
        EXPECT_EQ(button.labelFormat(Disabled).color, 0xEEEEEEU);
        // The style is a character pointer, so it is compared through a std::string; comparing two
        // pointers would test addresses, not text.
        EXPECT_EQ(button.skin(Up).color, style == std::string("share-button") ? 0x37528CU : 0x00BCD6U);
        EXPECT_EQ(button.skin(SelectedDisabled).color, 0xB3B3B3U);
    }
}

TEST_P(ThemeTest, LabelKeepsItsOwnFormatAndRussianKeepsTheDevicesFonts) {
    const TextFormat own{"RopaSans", 10};
    EXPECT_EQ(sheet.add<Label>("Own", own).textFormat(), own);

    const TextFormat plain = sheet.add<Label>("Plain").textFormat().value();
    // The small device keeps 24, while the other scales it by 160/264 to about 14.55.
    EXPECT_DOUBLE_EQ(plain.size, isSmall() ? 24 : 24 * 160.0 / 264);
    EXPECT_TRUE(plain.embedFonts);

    // New controls are added after the switch, since the formats read above belong to the earlier
    // locale. Both the label and the button must then stop asking for embedded fonts.
    Dictionary::setLocale("ru_RU");
    EXPECT_FALSE(sheet.add<Label>("Plain").textFormat()->embedFonts);
    EXPECT_FALSE(sheet.add<Button>("Play", Style::WHITE_FONT_BUTTON).labelFormat(Up).embedFonts);
}

TEST_P(ThemeTest, PictureStylesDressEveryState) {
    const std::pair<const char*, double> headerStyles[] = {
        {"lessons-menu-button", 0.058},     {"lesson-list-back-button", 0.035},
        {"settings-back-button", 0.035},    {"lesson-tuner-button", 0.03},
        {"player-settings-button", 0.033},  {"player-rewind-button", 0.072},
        {"player-play-pause-button", 0.053}};
    Container& header = newRow();
    for (const auto& [style, iconRatio] : headerStyles) {
        SCOPED_TRACE(style);
        auto& button = header.add<Button>("", style);
        // The button gets the height it would have in a header, and its width follows from that
        // height.
        const double height = h * Style::HEADER_STAGE_HEIGHT_RATIO * Style::BUTTON_HEADER_HEIGHT_RATIO;
        button.setSize(height * Style::BUTTON_WIDTH_HEIGHT_RATIO, height);
        // The icon's width is a share of the stage width, enlarged by 1.2 on the small device.
        // With a width of 1000 and a ratio of 0.035 that is 35, or 42 when small.
        EXPECT_NEAR(button.icon(Up).naturalSize.width, w * iconRatio * (isSmall() ? 1.2 : 1), 1e-6);
        for (const Button::State state : {Up, Down, Disabled, Selected, SelectedDown})
            EXPECT_TRUE(button.skin(state).texture && button.icon(state).texture);
    }
    // This relies on the play and pause style being last in the table above, as it picks the last
    // button of the header.
    EXPECT_EQ(header.descendants<Button>().back()->icon(SelectedDown).texture, assets().playerPause());

    Container& tempo = newRow();
    const auto& metronome = tempo.add<Button>("100%", "tempo-button");
    EXPECT_DOUBLE_EQ(metronome.labelFormat(Up).size, 10.8); // The small device makes up for its lower stage.
    // The segments take their proportions from this picture. With a stage width of 1000 they are
    // 85 wide, and a picture of 100 by 60 would make them 51 high.
    const Size model = assets().playerTempoButtonRightDown()->size();
    for (const char* style : {"tempo-left-button", "tempo-middle-button", "tempo-right-button"}) {
        const auto& segment = tempo.add<Button>("75%", style);
        EXPECT_NEAR(segment.width(), w * 0.085, 1e-6);
        EXPECT_NEAR(segment.height(), w * 0.085 * model.height / model.width, 1e-6);
        EXPECT_NE(segment.skin(Selected).texture, segment.skin(Up).texture);
    }

    Container& others = newRow();
    auto& social = others.add<Button>("Connect", "fb-button");
    // The icon is expected at 0.044 of the stage width, not of the 0.25 given to the button.
    social.setWidth(w * 0.25);
    EXPECT_NEAR(social.icon(Up).naturalSize.width, w * 0.044, 1e-6);
    EXPECT_EQ(others.add<Button>("Start", "market-course-popup-button_big").skin(Down).texture,
              assets().marketCoursePopupButtonPressed());
    EXPECT_DOUBLE_EQ(others.add<Button>("Skip", "skip-btn-std").skin(Down).alpha, 0.7);
    screenshot("button-styles");
}

TEST_P(ThemeTest, CallersSkinsAreSpreadOverTheStates) {
    // The skins are set while the button is still detached, so they are in place before it joins
    // the sheet. Ownership moves to the sheet, and the returned reference is to the button it now
    // holds.
    const auto dress = [&](const char* style) -> Button& {
        auto button = std::make_unique<Button>("", style);
        button->setSkin({Up}, Skin::flat(1));
        button->setSkin({Selected}, Skin::flat(2));
        return sheet.addChild(std::move(button));
    };
    // Three ways of treating the caller's skins: the first style shows the Up skin even when
    // selected and pressed, the second shows the Selected skin when merely pressed, and an unknown
    // style replaces the caller's Up skin with the default colour.
    EXPECT_EQ(dress("custom-btn").skin(SelectedDown).color, 1U);
    EXPECT_EQ(dress("level-btn").skin(Down).color, 2U);
    EXPECT_EQ(dress("no-such-style").skin(Up).color, 0x00BCD6U);
}

TEST_P(ThemeTest, PickerOpensAsTheDeviceSuggestsWithItsLabelsInLine) {
    sheet.add<Header>().setWidth(w / 2);
    Container& row = newRow();
    row.add<TextInput>().setText("Ada");
    row.add<ToggleSwitch>("Left", "Right", true).setSize(w * 0.2, h * 0.08);
    row.add<Slider>(0, 100, 1, 40).setWidth(w * 0.25);
    // Index 1 makes the second language the selected one, which the row checks below depend on.
    auto& picker = sheet.add<PickerList>(std::vector<std::string>{"English", "Русский", "Español"}, 1);
    picker.setWidth(w * 0.3);
    screenshot("controls");

    stage.tap(picker);
    // The small device must open the list without a callout, the other one with it.
    EXPECT_EQ(stage.find<Callout>() == nullptr, isSmall());
    const auto rows = stage.findAll<ListRow>();
    ASSERT_EQ(rows.size(), 3U);
    // The icon is looked up for the state each row is in at the moment. Unselected rows keep an
    // icon with alpha 0, selected ones show it at alpha 1, and the labels of both must start at
    // the same x.
    EXPECT_EQ(rows[0]->icon(rows[0]->state()).alpha, 0);
    EXPECT_EQ(rows[1]->icon(rows[1]->state()).alpha, 1);
    EXPECT_DOUBLE_EQ(stage.findText("English")->stageBounds().x, stage.findText("Русский")->stageBounds().x);
    screenshot("picker");
}

FRETZEL_ON_BOTH_DEVICES(ThemeTest);

} // namespace
} // namespace fretzel::test
