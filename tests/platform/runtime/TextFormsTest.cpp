/*
 * Checks number conversion, UTF-8 strings, URL forms, number and date formatting and XML parsing
 * against literal inputs. The tests use no fixture and share no state, so they can run in any
 * order. Failures inside the loops do not stop them, so the remaining entries are still tried.
 */
#include "platform/runtime/Format.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Url.h"
#include "platform/runtime/XmlElement.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

TEST(Numbers, ToIntIsDefinedForEveryValue) {
    // A plain cast is undefined for NaN and for values outside int, so NaN must give 0 and the
    // others the nearer limit. Fractions are cut toward zero: -2.9 becomes -2, not -3.
    const std::pair<double, int> cases[] = {
        {2.9, 2}, {-2.9, -2}, {NAN, 0}, {1e30, INT32_MAX}, {-INFINITY, INT32_MIN}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(toInt(value), expected) << value;
}

TEST(Text, CountsAndCutsCharactersNotBytes) {
    // These characters take 1, 2, 3 and 4 bytes in UTF-8, so counting bytes would give 10.
    EXPECT_EQ(Text::length("aé€🎸"), 4U);
    EXPECT_EQ(Text::substring("aé€🎸z", 1, 3), "é€🎸");
    EXPECT_EQ(Text::substring("aé", 1), "é");
    EXPECT_EQ(Text::substring("aé", 5, 1), "");
    EXPECT_EQ(Text::toUpper("español да"), "ESPAÑOL ДА");
    EXPECT_THAT(Text::split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
}

TEST(Url, AFormReadsBackWhateverItHolds) {
    const FormFields fields{{"a&b=c", "100% +é\n"}, {"empty", ""}};
    EXPECT_EQ(Url::decodeForm(Url::encodeForm(fields)), fields);
    // The first = ends the name, + stands for a space, a name without = holds an empty value, and
    // a trailing & adds no field.
    EXPECT_EQ(Url::decodeForm("a=b+c=d&flag&"), (FormFields{{"a", "b c=d"}, {"flag", ""}}));
}

TEST(Format, Numbers) {
    const std::pair<double, const char*> shortest[] = {{3, "3"},          {-0.0, "0"},  {0.1, "0.1"},
                                                       {1e6, "1000000"},  {NAN, "NaN"}, {1e300, "1e+300"},
                                                       {-1e-4, "-0.0001"}};
    for (const auto& [value, text] : shortest)
        EXPECT_EQ(Format::number(value), text);

    // Rounding must come before grouping: 999.6 becomes 1000, which then needs a separator.
    EXPECT_EQ(Format::wholeNumber(999.6, "en_us"), "1,000");
    EXPECT_EQ(Format::wholeNumber(-0.2, "en_us"), "0");
    EXPECT_EQ(Format::wholeNumber(-123456, "en_us"), "-123,456");
    EXPECT_EQ(Format::wholeNumber(1234567, "es_ES"), "1.234.567");
    EXPECT_EQ(Format::wholeNumber(1234567, "ru_RU"), "1\u00A0234\u00A0567");
}

TEST(Format, Dates) {
    using namespace std::chrono;
    const Date moment = sys_days(2014y / March / 5) + 17h + 30min;
    for (const char* zoned : {"2014-03-05T17:30:00Z", "2014-03-05T19:30:00.000+02:00",
                              "Wed, 05 Mar 2014 17:30:00 GMT", "Wed, 05 Mar 2014 12:30:00 GMT-0500"})
        EXPECT_EQ(Format::parseDate(zoned), moment) << zoned;
    // These name no zone, so the calendar day is compared and not the instant.
    for (const char* local : {"2014-03-05 23:30:00", "2014/03/05", "03/05/2014", "Mar 5, 2014 11:30:00 PM"})
        EXPECT_EQ(Format::date(Format::parseDate(local).value_or(Date())), "05 Mar, 2014") << local;
    // 30 February has a valid shape but is no day of the calendar.
    for (const char* wrong : {"", "yesterday", "2014-02-30"})
        EXPECT_EQ(Format::parseDate(wrong), std::nullopt) << wrong;
}

TEST(XmlElement, ReadsTheTreeWithItsEscapes) {
    const auto root = XmlElement::parse(R"(<?xml version="1.0"?>
        <a><!-- note --><b text='да &lt;&#xA;' x="-1.5"/>words<c><b/></c></a>)");
    ASSERT_TRUE(root);
    ASSERT_EQ(root->children.size(), 2U);
    EXPECT_EQ(root->child("b")->attribute("text"), "да <\n");
    EXPECT_EQ(root->child("b")->number("x"), -1.5);
    EXPECT_EQ(root->child("b")->number("text", 7), 7);
    EXPECT_EQ(root->child("c")->children.size(), 1U);
}

TEST(XmlElement, RefusesWhatIsNotWellFormed) {
    // A parser that recursed without a limit could run out of stack on 100,000 open tags.
    std::string deep;
    for (int i = 0; i < 100'000; ++i)
        deep += "<a>";
    for (const auto& document : std::vector<std::string>{"", "<a><b/>", "<a></b>", "<a/><a/>", deep})
        EXPECT_FALSE(XmlElement::parse(document)) << document.substr(0, 20);
}

} // namespace
} // namespace fretzel::test
