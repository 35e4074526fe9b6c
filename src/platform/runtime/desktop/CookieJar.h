#pragma once

#include <QNetworkCookieJar>

#include <filesystem>

namespace fretzel {

/// Keeps cookies across runs, those without an expiry date too, since the login session rides on one.
class CookieJar final : public QNetworkCookieJar {
public:
    /// With an empty path the cookies last for the run.
    explicit CookieJar(std::filesystem::path file);

    bool setCookiesFromUrl(const QList<QNetworkCookie>& cookies, const QUrl& url) override;

    /// Drops the cookies of `host` and of the domains that it lies in, whatever their paths.
    void forgetHost(const QString& host);

private:
    [[nodiscard]] QByteArray serialized() const;
    void saveUnless(const QByteArray& unchanged) const;

    std::filesystem::path _file;
};

} // namespace fretzel
