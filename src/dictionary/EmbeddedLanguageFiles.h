#pragma once

#include "dictionary/ILanguageFiles.h"

namespace fretzel {

/// The language files that are embedded in the program.
class EmbeddedLanguageFiles : public ILanguageFiles {
public:
    [[nodiscard]] std::string en_us_xml() const override;
    [[nodiscard]] std::string ru_RU_xml() const override;
    [[nodiscard]] std::string es_ES_xml() const override;
    [[nodiscard]] std::string pt_PT_xml() const override;
};

} // namespace fretzel
