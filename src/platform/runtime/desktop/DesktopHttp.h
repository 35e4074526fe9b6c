#pragma once

#include "platform/runtime/IHttp.h"
#include "platform/runtime/desktop/CookieJar.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>

#include <chrono>
#include <filesystem>

namespace fretzel {

class DesktopHttp final : public IHttp {
public:
    struct Settings {
        /// Without it, cookies last for the run.
        std::filesystem::path cookieFile;
        /// Certificates to trust besides the system's authorities.
        std::filesystem::path caFile;
        std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);
    };

    explicit DesktopHttp(const Settings& settings);

    void send(HttpRequest request, OwnerRef owner, ResponseHandler onResponse,
              ProgressHandler onProgress = {}) override;
    void clearCookies(const std::string& url) override;

private:
    struct Transfer;

    void run(Transfer transfer);
    /// Follows a redirect, or else gives the answer.
    void finish(Transfer transfer, QNetworkReply& reply);
    QNetworkReply* start(const QUrl& url, const HttpRequest& request);

    std::optional<QSslConfiguration> _tls;
    QNetworkAccessManager _network;
    /// Belongs to the manager.
    CookieJar* _cookies;
};

} // namespace fretzel
