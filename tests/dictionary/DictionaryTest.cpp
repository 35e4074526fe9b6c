/*
 * Checks the language files and the class that reads them. The tests of the files compare each
 * language with one expected map of keys and placeholders. The tests of the dictionary give it
 * small XML texts through AppContext, or change the locale in a test runtime and look at what is
 * stored and shown afterwards.
 */
#include "dictionary/Dictionary.h"

#include "context/AppContext.h"
#include "dictionary/EmbeddedLanguageFiles.h"
#include "platform/display/TextFormat.h"
#include "platform/runtime/XmlElement.h"
#include "support/RecordingPresenter.h"
#include "support/TestRuntime.h"
#include "utils/LocalStorage.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace fretzel::test {
namespace {

using Names = std::multiset<std::string>;

/// The placeholders of each text in a language's file.
std::map<std::string, Names> placeholdersByKey(const Dictionary::Language& language) {
    // The closing brace is optional, so that a placeholder left open is collected too and fails
    // the comparison instead of going unnoticed.
    static const std::regex placeholder(R"(\$\{[^}]*\}?)");
    const XmlElement root = XmlElement::parse(std::invoke(language.file, EmbeddedLanguageFiles())).value();
    std::map<std::string, Names> result;
    for (const XmlElement& text : root.children) {
        const std::string key = text.attribute("name");
        const std::string value = text.attribute("value");
        EXPECT_NE(value, "") << key;
        // A dictionary takes the last of two equal keys without complaint, so doubles have to be
        // caught here.
        EXPECT_FALSE(result.contains(key)) << key << " is there twice";
        // A multiset ignores the order of the placeholders, which may differ between languages,
        // but still counts them: one used twice does not equal one used once.
        result[key] = Names(std::sregex_token_iterator(value.begin(), value.end(), placeholder), {});
    }
    return result;
}

Dictionary dictionaryOf(std::string xml) {
    struct Files : EmbeddedLanguageFiles {
        std::string xml;
        std::string en_us_xml() const override { return xml; }
    };
    auto files = std::make_shared<Files>();
    files->xml = std::move(xml);
    AppContext::setLanguageFiles(files);
    return Dictionary(Dictionary::EN_US);
}

TEST(LanguageFiles, EveryLanguageHasEveryTextWithThePlaceholdersThatCallersFill) {
    std::map<std::string, Names> expected{
        {Dictionary::LBL_WELCOME_POPUP_BEGINNER_TXT, {"${course}"}},
        {Dictionary::LBL_WELCOME_POPUP_INTERMEDIATE_TXT, {"${course}"}},
        {Dictionary::LBL_WELCOME_POPUP_EXPERT_TXT, {"${course}"}},
        {Dictionary::LBL_WELCOME_POPUP_NEXT_TRACK_TXT, {"${song_name}", "${next_song_name}"}},
        {Dictionary::LBL_WELCOME_POPUP_RETRY_TRACK_TXT, {"${song_name}"}},
        {Dictionary::LBL_TIP_POPUP_FROM, {"${index}", "${max}"}},
        {Dictionary::LBL_PLAY_END_YOUR_SCORE_FAIL_TXT, {"${score}", "${pass_score}"}},
    };
    // try_emplace leaves the entries above as they are and gives the other keys an empty set, so a
    // placeholder that is not listed above makes the comparison fail.
    for (const char* key : Dictionary::ALL_KEYS)
        expected.try_emplace(key);
    // Error codes have no constants: the English file says which of them have a text.
    for (const auto& [key, placeholders] : placeholdersByKey(Dictionary::langs().front()))
        expected.try_emplace(key);

    // The maps must be equal, so a key too many fails just as a missing one does.
    for (const auto& language : Dictionary::langs())
        EXPECT_THAT(placeholdersByKey(language), testing::ContainerEq(expected)) << language.val;
}

TEST(LanguageFiles, TextsThatCallersAppendToEndInABlank) {
    for (const auto& language : Dictionary::langs())
        for (const char* key :
             {Dictionary::LBL_GENERAL_MAIL_SENT_TXT, Dictionary::LBL_BUSY_CONTROL_LOADING_BACK_TRACK_TXT})
            EXPECT_THAT(Dictionary(language.val).get(key), testing::EndsWith(" ")) << language.val;
}

TEST(Dictionary, ReadsTheTextChildrenOfTheRoot) {
    // The root's name does not matter, and only its direct text children count. Of two equal keys
    // the later wins, an empty value reads like an unknown key, and keys are case-sensitive.
    const Dictionary dictionary = dictionaryOf(R"(<langauge>
        <text name="escaped" value="&lt;&lt; it's&#xA;here"/>
        <text name="twice" value="first"/><text name="twice" value='second'/>
        <text name="empty" value=""/><text name="bare"/>
        <group><text name="nested" value="x"/></group><note name="other" value="x"/>
    </langauge>)");

    EXPECT_EQ(dictionary.get("escaped"), "<< it's\nhere");
    EXPECT_EQ(dictionary.get("twice"), "second");
    for (const char* key : {"empty", "bare", "nested", "other", "TWICE", "unknown"})
        EXPECT_EQ(dictionary.get(key), "NOT_FOUND") << key;
    // XML that is not well formed gives a dictionary without texts, not an error.
    EXPECT_EQ(dictionaryOf("<broken").get("twice"), "NOT_FOUND");
}

TEST(Dictionary, FillsPlaceholders) {
    // Values are not searched for placeholders again: with a as "${b}" and b as "${a}", the text
    // "${a} ${b}" becomes "${b} ${a}". A placeholder without a parameter stays in the text, as
    // does one that is never closed.
    const struct {
        std::string text;
        TextParams params;
        std::string expected;
    } cases[] = {
        {"${a}${b} and ${a}", {{"a", 1}, {"b", "два"}}, "1два and 1"},
        {"${a} ${b}", {{"a", "${b}"}, {"b", "${a}"}}, "${b} ${a}"},
        {"${a} of ${b}", {}, "${a} of ${b}"},
        {"${unknown} ${a}", {{"a", ""}}, "${unknown} "},
        {"} ${a} costs ${", {{"a", "it"}}, "} it costs ${"},
    };
    for (const auto& [text, params, expected] : cases)
        EXPECT_EQ(dictionaryOf("<l><text name='k' value='" + text + "'/></l>").get("k", params), expected);
}

TEST(Dictionary, ChangingTheLocaleStoresItAndTranslatesTheHiddenOverlay) {
    TestRuntime runtime;
    const auto presenter = RecordingPresenter::install();
    EXPECT_EQ(Dictionary::locale(), "en_us");

    // English comes last: in first place it would equal the default and pass without having been
    // stored.
    const std::pair<const char*, const char*> languages[] = {{"pt_PT", "A carregar..."},
                                                             {"ru_RU", "Загрузка..."},
                                                             {"es_ES", "Cargando..."},
                                                             {"en_us", "Loading..."}};
    for (const auto& [locale, loading] : languages) {
        Dictionary::setLocale(locale);
        // After this the locale has to come from what was stored, not from memory.
        runtime.restartStores();
        EXPECT_EQ(Dictionary::locale(), locale);
        EXPECT_EQ(AppContext::getText(Dictionary::LBL_BUSY_CONTROL_LOADING_TXT), loading);
        EXPECT_EQ(presenter->busyText, loading);
    }
    EXPECT_FALSE(presenter->busy);
}

TEST(Dictionary, OnlyRussianKeepsTheDevicesFonts) {
    TestRuntime runtime;
    for (const auto& language : Dictionary::langs()) {
        Dictionary::setLocale(language.val);
        TextFormat format;
        Dictionary::setEmbedFonts(format);
        EXPECT_EQ(format.embedFonts, language.val != std::string("ru_RU")) << language.val;
    }
}

TEST(Dictionary, AnUnknownLocaleReadsAsEnglish) {
    TestRuntime runtime;
    // Stored directly, without Dictionary::setLocale, so it is the reading that falls back to
    // English. The constructor does the same with a name it does not know.
    LocalStorage::setLocale("fr_FR");
    EXPECT_EQ(Dictionary::locale(), "en_us");
    EXPECT_EQ(Dictionary("fr_FR").get(Dictionary::LBL_REGISTER_BACK_TXT), "<< Back");
}

} // namespace
} // namespace fretzel::test
