/*
 * Adds a file to Qt's cookie jar, with one cookie in raw form on each line. The constructor loads
 * it, and each method that changes the jar compares the serialized text from before and after, so
 * that the file is written only when something differs.
 */
#include "platform/runtime/desktop/CookieJar.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/QtConversions.h"

#include <QNetworkCookie>

namespace fretzel {

CookieJar::CookieJar(std::filesystem::path file) : _file(std::move(file)) {
    if (_file.empty())
        return;
    // A file that is missing or cannot be read counts as an empty one.
    const auto content = Files::read(_file).value_or(Bytes());
    for (const auto& line : toQByteArray(asText(content)).split('\n'))
        for (const auto& cookie : QNetworkCookie::parseCookies(line))
            if (!cookie.domain().isEmpty())
                insertCookie(cookie); // Leaves out the expired ones.
}

bool CookieJar::setCookiesFromUrl(const QList<QNetworkCookie>& cookies, const QUrl& url) {
    const auto before = serialized();
    const bool isAnyAccepted = QNetworkCookieJar::setCookiesFromUrl(cookies, url);
    saveUnless(before);
    return isAnyAccepted;
}

void CookieJar::forgetHost(const QString& host) {
    const auto before = serialized();
    for (const auto& cookie : allCookies()) {
        const auto domain = cookie.domain();
        if (domain == host || (domain.startsWith('.') && QString('.' + host).endsWith(domain)))
            deleteCookie(cookie);
    }
    saveUnless(before);
}

void CookieJar::saveUnless(const QByteArray& unchanged) const {
    const auto lines = serialized();
    if (lines != unchanged && !_file.empty() && !Files::write(_file, fromQByteArray(lines)))
        trace("[Http] Cannot write ", _file);
}

QByteArray CookieJar::serialized() const {
    QByteArray lines;
    for (const auto& cookie : allCookies())
        lines += cookie.toRawForm() + '\n';
    return lines;
}

} // namespace fretzel
