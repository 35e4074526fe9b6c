#include "platform/runtime/desktop/CookieJar.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/QtConversions.h"

#include <QNetworkCookie>

namespace fretzel {

CookieJar::CookieJar(std::filesystem::path file) : _file(std::move(file)) {
    if (_file.empty())
        return;
    const auto content = Files::read(_file).value_or(Bytes());
    for (const auto& line : toQByteArray(asText(content)).split('\n'))
        for (const auto& cookie : QNetworkCookie::parseCookies(line))
            if (!cookie.domain().isEmpty())
                insertCookie(cookie); // Leaves out the expired ones.
}

bool CookieJar::setCookiesFromUrl(const QList<QNetworkCookie>& cookies, const QUrl& url) {
    const auto before = serialized();
    const bool isAnyAccepted = QNetworkCookieJar::setCookiesFromUrl(cookies, url);
    const auto after = serialized();
    if (after != before && !_file.empty() && !Files::write(_file, fromQByteArray(after)))
        trace("[Http] Cannot write ", _file);
    return isAnyAccepted;
}

QByteArray CookieJar::serialized() const {
    QByteArray lines;
    for (const auto& cookie : allCookies())
        lines += cookie.toRawForm() + '\n';
    return lines;
}

} // namespace fretzel
