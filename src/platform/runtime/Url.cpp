/*
 * Converts between lists of fields and the text of a form, with the separators put in or split off
 * around the percent-encoding of each name and value.
 */
#include "platform/runtime/Url.h"

#include "platform/runtime/QtConversions.h"
#include "platform/runtime/Text.h"

namespace fretzel::Url {

std::string encode(std::string_view text) {
    return toQByteArray(text).toPercentEncoding().toStdString();
}

std::string decode(std::string_view text) {
    // Blanks come first, so that an encoded plus survives: "a+b%2Bc" becomes "a b+c".
    return QByteArray::fromPercentEncoding(toQByteArray(text).replace('+', ' ')).toStdString();
}

std::string encodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields)
        form += (form.empty() ? "" : "&") + encode(name) + '=' + encode(value);
    return form;
}

FormFields decodeForm(std::string_view form) {
    FormFields fields;
    for (const auto& pair : Text::split(form, '&')) {
        // The first "=" divides: "a=b=c" gives "a" and "b=c".
        const auto equals = pair.find('=');
        if (!pair.empty())
            fields.emplace_back(decode(pair.substr(0, equals)),
                                equals == std::string::npos ? "" : decode(pair.substr(equals + 1)));
    }
    return fields;
}

} // namespace fretzel::Url
