#pragma once

#include "dictionary/DictionaryKeys.h"
#include "dictionary/TextParams.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace fretzel {

class ILanguageFiles;
struct TextFormat;

/// The texts of one language, by key. `AppContext::getText` reads the current one.
class Dictionary : public DictionaryKeys {
public:
    struct Language {
        /// What the language calls itself.
        const char* text;
        /// Its locale id.
        const char* val;
        std::string (ILanguageFiles::*file)() const;
    };

    static constexpr char EN_US[] = "en_us";
    static constexpr char ru_RU[] = "ru_RU";
    static constexpr char es_ES[] = "es_ES";
    static constexpr char pt_PT[] = "pt_PT";
    static constexpr const char* DEFUALT_LANGAUGE = EN_US;

    /// Reads the locale's file from `AppContext::languageFiles()`; the English one for an unknown locale.
    explicit Dictionary(std::string_view locale);

    /// The text of `key`, or "NOT_FOUND" when it is missing or empty. Each "${name}" that `params` has a
    /// value for is replaced; values are inserted as they are.
    [[nodiscard]] std::string get(std::string_view key, const TextParams& params = {}) const;

    /// The languages, in the order of the language picker.
    static std::span<const Language> langs();

    /// The stored locale; English when none, or an unknown one, is stored.
    static std::string locale();
    /// Changes the language of every text that is looked up from now on, and stores the choice.
    static void setLocale(const std::string& locale);

    /// Has `format` drawn with the embedded fonts, except in Russian, which keeps the device's.
    static void setEmbedFonts(TextFormat& format);
    [[nodiscard]] static TextFormat withEmbedFonts(TextFormat format);

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

} // namespace fretzel
