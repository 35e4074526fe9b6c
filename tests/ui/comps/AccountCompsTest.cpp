/*
 * Checks the address rules from a table, without a stage, then puts hint fields and a
 * many-coloured label on a test stage and reads back the texts, colours and positions that it
 * shows.
 */
#include "support/StageTest.h"
#include "ui/comps/EmailRules.h"
#include "ui/comps/MultiColorLabel.h"
#include "ui/comps/WatermarkInput.h"

namespace fretzel::test {
namespace {

TEST(EmailRulesTest, CountCharactersAndTrimNothing) {
    // Characters count, not bytes: "я@" takes three bytes yet fails as two characters. Help
    // requests also need two characters before the first @, so "a@bc@d" fails there though it
    // passes sign-up.
    const struct {
        const char* address;
        bool signUp;
        bool help;
    } cases[] = {
        {"", false, false},   {"a@", false, false},  {"abc", false, false}, {"@ab", true, false},
        {"a@b", true, false}, {"ab@", true, true},   {"  @x", true, true},  {"a@bc@d", true, false},
        {"я@", false, false}, {"я@ру", true, false}, {"яя@", true, true},
    };
    for (const auto& [address, signUp, help] : cases) {
        EXPECT_EQ(EmailRules::passesSignUp(address), signUp) << address;
        EXPECT_EQ(EmailRules::passesHelpRequest(address), help) << address;
    }
}

using AccountCompsTest = StageTest;

TEST_F(AccountCompsTest, HintShowsOnlyInAnEmptyFieldWithoutTheFocus) {
    auto& form = stage->add<Sprite>();
    auto& first = form.add<WatermarkInput>("First");
    auto& second = form.add<WatermarkInput>("Second");
    first.setBounds({0, 0, 300, 50});
    second.setBounds({0, 100, 300, 50});
    using Texts = std::vector<std::string>;
    EXPECT_EQ(stage.texts(), (Texts{" First", " Second"}));

    stage.tapText(" First");
    EXPECT_EQ(stage.texts(), Texts{" Second"});
    // The tab moves the focus on, so "typed" lands in the second field and the first, empty and
    // without the focus, gets its hint back.
    stage.type("\ttyped");
    EXPECT_EQ(stage.texts(), Texts{" First"});
    stage->clearFocus();
    EXPECT_EQ(stage.texts(), Texts{" First"});
    EXPECT_EQ(first.text(), "");
    EXPECT_EQ(second.text(), "typed");
}

TEST_F(AccountCompsTest, EveryCharacterTakesItsOwnColour) {
    constexpr Color COLORS[] = {0xFF0000, 0x00FF00, 0x0000FF};
    EXPECT_THROW(MultiColorLabel("ab", COLORS), std::invalid_argument);

    stage->add<MultiColorLabel>("я b", COLORS);
    EXPECT_EQ(stage.findText("я")->textFormat()->color, COLORS[0]);
    // The blank uses up the second colour, so b takes the third.
    EXPECT_EQ(stage.findText("b")->textFormat()->color, COLORS[2]);
    EXPECT_GT(stage.findText("b")->x(), stage.findText("я")->bounds().right()) << "The blank takes room";
}

} // namespace
} // namespace fretzel::test
