/*
 * Pins down how models built from JSON records read fields that are missing, null, of the wrong
 * type or out of range. Records come in either as text through the from helper or as a Json value
 * built in place, and the getters are then compared with expected values, often from a table of
 * cases. Some getters also depend on state in AppContext (settings, theme, application
 * properties), so those tests set it before the read.
 */
#include "context/AppContext.h"
#include "context/BuildSettings.h"
#include "model/AppProperties.h"
#include "model/Category.h"
#include "model/User.h"
#include "model/UserTrack.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using OptionalText = std::optional<std::string>;

template <typename Model>
Model from(const char* record) {
    return Model(Json::parse(record));
}

TEST(RecordModel, WhatIsNoRecordReadsAsDefaultsAndCanBeWritten) {
    // Only the first of these is an object; the others are valid JSON of other kinds, and building
    // a model from them must not throw.
    for (const char* record : {"{}", "null", "7", "[1]", R"("text")"}) {
        SCOPED_TRACE(record);
        auto course = from<UserCourse>(record);
        EXPECT_EQ(course.id(), -1);
        EXPECT_EQ(course.level(), -1);
        EXPECT_EQ(course.categoryIndex(), 0);
        EXPECT_EQ(course.bigIconUrl(), std::nullopt);
        EXPECT_EQ(from<UserTrack>(record).index(), -1);
        EXPECT_EQ(from<Category>(record).index(), -1);

        course.setCategoryIndex(2);
        // The write turns even a number or an array into an object, and that object holds just the
        // written key: the defaults read above have not leaked into it.
        EXPECT_EQ(course.data(), Json({{"category", 2}}));
    }
}

TEST(User, ThePictureIsTheUsersOwnOrElseTheSocialNetworks) {
    AppContext::setSettings({.facebookGraphUrl = "https://graph/"});
    // An empty id or an empty own address counts as none, and a numeric id is turned into text.
    // The id is escaped to stay one path segment, so "/" becomes %2F and "?" becomes %3F. Two bare
    // dots would mean the parent directory even as %2E%2E, so their percent signs are escaped once
    // more, giving %252E%252E.
    const std::pair<const char*, OptionalText> cases[] = {
        {R"({"fb_id": ""})", std::nullopt},
        {R"({"fb_id": 123, "profile_image_url": ""})", "https://graph/123/picture"},
        {R"({"fb_id": 123, "profile_image_url": "https://own"})", "https://own"},
        {R"({"fb_id": "../me?x"})", "https://graph/..%2Fme%3Fx/picture"},
        {R"({"fb_id": ".."})", "https://graph/%252E%252E/picture"},
    };
    for (const auto& [record, url] : cases)
        EXPECT_EQ(from<User>(record).profileImageUrl(), url) << record;
}

TEST(AppProperties, LevelLabelsComeFromATextThatHoldsAnArray) {
    const auto labels = [](const Json& value) {
        return AppProperties(Json{{"market_label", value}}).marketLabel();
    };
    // The array arrives as a JSON string and has to be parsed a second time. The 5 is skipped
    // because it is no object, and the text "6" is read as the number 6.
    EXPECT_THAT(labels(R"([{"name": "Easy", "max_level": 2}, 5, {"name": "Hard", "max_level": "6"}])"),
                ElementsAre(LevelLabel{"Easy", 2}, LevelLabel{"Hard", 6}));
    // Json("[]") is a string that holds brackets, not an array. Broken text, text with an object,
    // null and a plain number also give an empty list instead of an error.
    for (const Json& value : {Json("[]"), Json("[{"), Json(R"({"a": {}})"), Json(), Json(3)})
        EXPECT_THAT(labels(value), IsEmpty()) << value;
}

TEST(Category, ItsRowsStandInForASuccessfulAnswer) {
    UserCourses plain;
    UserCourses stacked;
    for (const char* type : {"F1", "STANDARD"})
        plain.addCourse(std::make_shared<UserCourse>(Json{{"type", type}}));
    for (const char* type : {"F2", "STANDARD"})
        stacked.addCourse(std::make_shared<UserCourse>(Json{{"type", type}}));

    auto category = from<Category>("{}");
    category.setCourses({plain, stacked});
    // The record itself was empty, so this status stems from setCourses and not from the JSON.
    EXPECT_EQ(category.status(), "success");
    EXPECT_EQ(category.courses().value().at(0).rednerType(), "");
    EXPECT_EQ(category.courses().value().at(1).rednerType(), "2 1");
}

TEST(UserCourse, ABlankArtistIsTheApplicationButAMissingOneIsNobody) {
    // A key that is present but null counts as blank; the absent key alone gives nullopt.
    const std::pair<const char*, OptionalText> cases[] = {{"{}", std::nullopt},
                                                          {R"({"artist": ""})", "Fretzel"},
                                                          {R"({"artist": null})", "Fretzel"},
                                                          {R"({"artist": "Trad."})", "Trad."}};
    for (const auto& [record, artist] : cases)
        EXPECT_EQ(from<UserCourse>(record).artist(), artist) << record;
}

TEST(UserCourse, LastPlayedIsANumberOfMillisecondsOrADate) {
    const Date secondDay{std::chrono::days(1)};
    // 86'400'000 is 24 * 60 * 60 * 1000, one day after the epoch. 0 is a real date, while 1e300 is
    // a number too large for one and ends as nullopt, like unreadable text.
    const std::pair<Json, std::optional<Date>> cases[] = {
        {0, Date()},           {86'400'000, secondDay},     {"1970-01-02T00:00:00Z", secondDay},
        {1e300, std::nullopt}, {"yesterday", std::nullopt}, {nullptr, std::nullopt}};
    for (const auto& [value, date] : cases)
        EXPECT_EQ(UserCourse(Json{{"last_played", value}}).lastPlayed(), date) << value;
}

TEST(UserCourse, StringColorsAreTheThemesOrElseSixValidOnesOfItsOwn) {
    TestRuntime runtime;
    const auto colors = [](const std::string& list) {
        return UserCourse(Json{{"ui", {{"PLAYER_STRINGS_COLOR", list}}}}).playerCustomStringColors();
    };
    // The blank before 333333 is deliberate: it must be trimmed, while the case of the letters is
    // kept.
    const std::string five = "111111,222222, 333333,aaaaaa,BBBBBB";
    // The record's own six colors are valid here and still lose to those of the theme.
    EXPECT_THAT(colors(five + ",666666").value(),
                ElementsAre("D6009E", "60DD49", "FF9338", "00AACC", "FFED38", "FC074F"));

    AppContext::setCustomTheme("");
    EXPECT_THAT(colors(five + ",666666").value(),
                ElementsAre("111111", "222222", "333333", "aaaaaa", "BBBBBB", "666666"));
    // In turn: five colors, an empty sixth, one too short, one with a digit that is not
    // hexadecimal, and seven. A bad entry voids the whole list, so a caller never gets a partial
    // set.
    for (const char* rest : {"", ",", ",666", ",66666G", ",666666,777777"})
        EXPECT_EQ(colors(five + rest), std::nullopt) << rest;
}

TEST(UserTrack, TheTempoPicksTheBackingTrackAndItsClass) {
    // The file name gets a tempo suffix unless the tempo is 100 and the track is not midi. The
    // class rounds down to a step: 99 and 75 give 75, 74 gives 50, and 101 lies above the range
    // and gives -1.
    const struct {
        int tempo;
        bool midi;
        std::string file;
        int tempoClass;
    } cases[] = {
        {100, false, "42.mp3", 100},  {100, true, "42_100.mp3", 100}, {99, false, "42_99.mp3", 75},
        {75, false, "42_75.mp3", 75}, {74, true, "42_74.mp3", 50},    {101, false, "42_101.mp3", -1},
    };
    for (const auto& [tempo, midi, file, tempoClass] : cases) {
        UserTrack track({{"track_id", 42}, {"server_name", "audio:81"}, {"is_midi", midi}});
        track.setTempo(tempo);
        EXPECT_EQ(track.mp3Url(), "http://audio:81/mp3/" + file);
        EXPECT_EQ(track.normalizedTempo(), tempoClass) << tempo;
    }
    EXPECT_EQ(from<UserTrack>(R"({"track_id": 42})").mp3Url(), std::nullopt);
    // No tempo was set, and the name has no suffix, just as at 100. The id is escaped, so its
    // slash cannot add a path segment and its "#" cannot start a fragment.
    EXPECT_EQ(from<UserTrack>(R"({"track_id": "../a b#", "server_name": "audio"})").mp3Url(),
              "http://audio/mp3/..%2Fa%20b%23.mp3");
}

TEST(UserTrack, ThePassScoreFallsBackOnTheCurrentApplicationProperties) {
    // A score of 0 counts as not set. This one track is read again after each change of the
    // properties below, which shows that the fallback is looked up on reading and not stored when
    // the track is built.
    const auto without = from<UserTrack>(R"({"passScore": 0})");
    EXPECT_EQ(without.passScore(), 70);

    // A missing pass_score means 70, but one that is present and null means 0.
    const std::pair<const char*, double> cases[] = {
        {"{}", 70}, {R"({"pass_score": 60})", 60}, {R"({"pass_score": null})", 0}};
    for (const auto& [properties, passScore] : cases) {
        AppContext::setAppProperties(std::make_shared<AppProperties>(Json::parse(properties)));
        EXPECT_EQ(without.passScore(), passScore) << properties;
        EXPECT_EQ(from<UserTrack>(R"({"passScore": 80})").passScore(), 80);
    }
}

TEST(UserTrack, UnusableTipsAndTemposAreLeftOut) {
    // Numeric text such as "60" is accepted as a tempo; zero, negative, fractional 0.5 and
    // non-numeric entries are dropped. A tip needs an object whose text is a string.
    const auto track = from<UserTrack>(R"({"tips": [{"text": "Relax"}, {}, "x", {"text": []}],
                                          "supported_tempo": [75, 0, -50, "60", {}, 0.5]})");
    EXPECT_THAT(track.tips(), ElementsAre("Relax"));
    EXPECT_THAT(track.supportedTempo(), ElementsAre(75, 60));
}

} // namespace
} // namespace fretzel::test
