#pragma once

#include <string>

namespace fretzel {

/// The four language files as UTF-8 XML: the part of the asset store that dictionaries need.
class ILanguageFiles {
public:
    virtual ~ILanguageFiles() = default;

    [[nodiscard]] virtual std::string en_us_xml() const = 0;
    [[nodiscard]] virtual std::string ru_RU_xml() const = 0;
    [[nodiscard]] virtual std::string es_ES_xml() const = 0;
    [[nodiscard]] virtual std::string pt_PT_xml() const = 0;
};

} // namespace fretzel
