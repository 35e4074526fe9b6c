/*
 * Works account forms through the stage as a user would, tapping and typing into fields and
 * answering popups, with checks along the way.
 */
#include "support/AccountTest.h"

#include "platform/controls/TextInput.h"

namespace fretzel::test {

void AccountTest::fill(const std::vector<std::string>& values) {
    const std::vector<TextInput*> inputs = stage.findAll<TextInput>();
    ASSERT_GE(inputs.size(), values.size());
    for (std::size_t index = 0; index < values.size(); ++index) {
        // With 5 inputs and 2 values this picks indexes 3 and 4. The assertion above keeps the
        // unsigned subtraction from wrapping.
        TextInput& input = *inputs[inputs.size() - values.size() + index];
        stage.tap(input);
        input.setText("");
        stage.type(values[index]);
    }
}

void AccountTest::dismiss(const std::string& message) {
    const auto* popup = stage.find<AbstractPopup>();
    ASSERT_NE(popup, nullptr) << "No popup says: " << message;
    EXPECT_THAT(popup->descendants<Label>(), testing::Contains(testing::Property(&Label::text, message)))
        << testing::PrintToString(stage.texts());
    tap(BTN_GENERAL_OK_TXT);
}

} // namespace fretzel::test
