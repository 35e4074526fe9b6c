/*
 * Serves each language from an embedded XML file whose name is its locale id.
 */
#include "dictionary/EmbeddedLanguageFiles.h"

#include "dictionary/Dictionary.h"
#include "platform/runtime/Files.h"

namespace fretzel {
namespace {

// The id "ru_RU" leads to "languages/ru_RU.xml", so ids and file names must change together. A
// file that is not there gives an empty text, not an error.
std::string languageFile(const std::string& locale) {
    return std::string(asText(Files::embedded("languages/" + locale + ".xml").value_or(Bytes())));
}

} // namespace

std::string EmbeddedLanguageFiles::en_us_xml() const {
    return languageFile(Dictionary::EN_US);
}

std::string EmbeddedLanguageFiles::ru_RU_xml() const {
    return languageFile(Dictionary::ru_RU);
}

std::string EmbeddedLanguageFiles::es_ES_xml() const {
    return languageFile(Dictionary::es_ES);
}

std::string EmbeddedLanguageFiles::pt_PT_xml() const {
    return languageFile(Dictionary::pt_PT);
}

} // namespace fretzel
