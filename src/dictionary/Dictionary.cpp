/*
 * Turns an XML language file into a map of texts and answers lookups from it. The locale picks a
 * row of the language table, whose member pointer fetches the file. The chosen locale is stored
 * apart from the map, so a change of language has to update both.
 */
#include "dictionary/Dictionary.h"

#include "context/AppContext.h"
#include "context/IPresenter.h"
#include "dictionary/ILanguageFiles.h"
#include "platform/display/TextFormat.h"
#include "platform/runtime/XmlElement.h"
#include "utils/LocalStorage.h"

#include <algorithm>

namespace fretzel {
namespace {

constexpr std::array<Dictionary::Language, 4> LANGUAGES{{
    {"English", Dictionary::EN_US, &ILanguageFiles::en_us_xml},
    {"Русский", Dictionary::ru_RU, &ILanguageFiles::ru_RU_xml},
    {"español", Dictionary::es_ES, &ILanguageFiles::es_ES_xml},
    {"português", Dictionary::pt_PT, &ILanguageFiles::pt_PT_xml},
}};

// The recursion goes one level deep at most, because the default locale has a row in the table.
const Dictionary::Language& languageOf(std::string_view locale) {
    const auto found = std::ranges::find(LANGUAGES, locale, &Dictionary::Language::val);
    return found != LANGUAGES.end() ? *found : languageOf(Dictionary::DEFUALT_LANGAUGE);
}

// Goes on behind each closing brace, so inserted values are not searched for placeholders. With
// only index = 1 given, "${index} of ${max}" becomes "1 of ${max}".
std::string fillPlaceholders(std::string_view text, const TextParams& params) {
    constexpr std::string_view OPENING = "${";
    std::string filled;
    for (;;) {
        const auto start = text.find(OPENING);
        const auto end = text.find('}', start);
        // Without an opening, `start` is npos and the search for the brace fails too, so one test
        // covers both cases.
        if (end == std::string_view::npos)
            return filled.append(text);

        const auto placeholder = text.substr(start, end + 1 - start);
        const auto name = placeholder.substr(OPENING.size(), placeholder.size() - OPENING.size() - 1);
        const auto param = std::ranges::find(params, name, &TextParam::name);
        filled.append(text.substr(0, start)).append(param != params.end() ? param->value : placeholder);
        text.remove_prefix(end + 1);
    }
}

} // namespace

Dictionary::Dictionary(std::string_view locale) {
    const auto root = XmlElement::parse(std::invoke(languageOf(locale).file, AppContext::languageFiles()));
    // A file that cannot be parsed leaves the map empty, and every lookup then answers that the
    // text was not found.
    if (!root)
        return;
    for (const XmlElement& element : root->children)
        if (element.name == "text")
            _texts[element.attribute("name")] = element.attribute("value");
}

std::string Dictionary::get(std::string_view key, const TextParams& params) const {
    const auto found = _texts.find(key);
    if (found == _texts.end() || found->second.empty())
        return Constants::DICTIONARY_STRING_NOT_FOUND;
    return fillPlaceholders(found->second, params);
}

std::span<const Dictionary::Language> Dictionary::langs() {
    return LANGUAGES;
}

std::string Dictionary::locale() {
    return languageOf(LocalStorage::getLocale().value_or(DEFUALT_LANGAUGE)).val;
}

void Dictionary::setLocale(const std::string& locale) {
    AppContext::setDictionary(locale);
    LocalStorage::setLocale(locale);
    // Looked up after the dictionary has changed, so that the busy text is in the new language.
    AppContext::presenter().setBusyText(AppContext::getText(LBL_BUSY_CONTROL_LOADING_TXT));
}

void Dictionary::setEmbedFonts(TextFormat& format) {
    if (locale() != ru_RU)
        format.embedFonts = true;
}

TextFormat Dictionary::withEmbedFonts(TextFormat format) {
    setEmbedFonts(format);
    return format;
}

} // namespace fretzel
