/*
 * Checks how JsonUtil reads loosely typed values from records and how it parses and writes JSON
 * text. One table drives every conversion for a present key; the other tests cover records that
 * are no objects, text that must be refused and bytes that are not UTF-8.
 */
#include "utils/JsonUtil.h"

#include <gtest/gtest.h>

#include <climits>

namespace fretzel::test {
namespace {

TEST(JsonUtil, ConvertsEveryKindOfValue) {
    const struct {
        Json value;
        std::optional<std::string> text;
        double number;
        // Fractions are cut toward zero, so -2.75 gives -2, and values beyond the range of int
        // stop at its limits.
        int integer;
        bool flag;
    } cases[] = {
        {nullptr, std::nullopt, 0, 0, false},
        {true, "true", 1, 1, true},
        {false, "false", 0, 0, false},
        {0, "0", 0, 0, false},
        {42.0, "42", 42, 42, true},
        {-2.75, "-2.75", -2.75, -2, true},
        {10'000'000'000'000'001, "10000000000000001", 1e16, INT_MAX, true},
        {"", "", 0, 0, false},
        {" 7.5 ", " 7.5 ", 7.5, 7, true},
        {"7 frets", "7 frets", 0, 0, true},
        {"-1e300", "-1e300", -1e300, INT_MIN, true},
        {"nan", "nan", 0, 0, true},
        {Json::array({1}), std::nullopt, 0, 0, true},
        {Json::object(), std::nullopt, 0, 0, true},
    };
    for (const auto& [value, text, number, integer, flag] : cases) {
        SCOPED_TRACE(value.dump());
        const Json record{{"k", value}};
        EXPECT_EQ(JsonUtil::optionalText(record, "k"), text);
        // The fallback of 99 must not appear, since the key is present: "7 frets" gives 0, neither
        // 99 nor 7.
        EXPECT_EQ(JsonUtil::number(record, "k", 99), number);
        EXPECT_EQ(JsonUtil::integer(record, "k", 99), integer);
        // The fallback is the opposite of the expected flag, so falling back to it would fail.
        EXPECT_EQ(JsonUtil::flag(record, "k", !flag), flag);
        EXPECT_TRUE(JsonUtil::object(record, "k").is_object());
        EXPECT_TRUE(JsonUtil::array(record, "k").is_array());
    }
}

TEST(JsonUtil, WhatIsNoObjectHasNoKeys) {
    // The string "k" and the array holding "k" contain the key's text, yet must not count as
    // having the key.
    for (const Json& record : {Json(), Json(3), Json("k"), Json::array({"k"}), Json::object()}) {
        SCOPED_TRACE(record.dump());
        EXPECT_EQ(JsonUtil::text(record, "k", "absent"), "absent");
        EXPECT_EQ(JsonUtil::integer(record, "k", -1), -1);
        EXPECT_FALSE(JsonUtil::flag(record, "k"));
    }
}

TEST(JsonUtil, RefusesWhatIsNotJsonOrIsNestedWithoutEnd) {
    EXPECT_EQ(JsonUtil::parse(R"({"a": [[1]]})").value().at("a").dump(), "[[1]]");
    // A depth of 100,000 would overflow the stack of a parser that recurses without a limit; it
    // has to be refused like any malformed text.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", "<html>", "{\"a\":", "1e999", "\"\xff\"", deep})
        EXPECT_FALSE(JsonUtil::parse(text).has_value()) << text.substr(0, 10);
}

TEST(JsonUtil, DumpsTextThatIsNotUtf8) {
    // The stray byte is replaced and the valid letter before it is kept.
    EXPECT_EQ(JsonUtil::dump("é\xff"), "\"é\uFFFD\"");
}

} // namespace
} // namespace fretzel::test
