#include "platform/runtime/desktop/DesktopHttp.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/QtConversions.h"

#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QTimer>

namespace fretzel {
namespace {

constexpr int FIRST_REDIRECT_STATUS = 300;
constexpr int FIRST_ERROR_STATUS = 400;
constexpr int MAX_REDIRECTS = 20;
constexpr std::chrono::milliseconds OWNER_CHECK_INTERVAL{100};

int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

HttpResponse responseOf(QNetworkReply& reply) {
    // Qt calls an error status an error too; its codes for a broken transfer are the lower ones.
    const bool isErrorAnswer =
        statusOf(reply) >= FIRST_ERROR_STATUS && reply.error() >= QNetworkReply::ContentAccessDenied;
    if (reply.error() == QNetworkReply::NoError || isErrorAnswer)
        return {statusOf(reply), fromQByteArray(reply.readAll())};
    trace("[Http] Transfer from ", reply.url().host().toStdString(), " failed with code ", reply.error());
    return {};
}

QHttpMultiPart* multipartOf(const HttpUpload& upload) {
    QHttpPart part;
    part.setRawHeader("Content-Disposition",
                      toQByteArray("form-data; name=\"" + Url::encode(upload.fieldName) + "\"; filename=\"" +
                                   Url::encode(upload.fileName) + '"'));
    part.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    part.setBody(toQByteArray(asText(upload.content)));
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multipart->append(part);
    return multipart;
}

/// Frees the connection of an abandoned download, which the next attempt may be waiting for.
void abortWithOwner(QNetworkReply* reply, OwnerRef owner) {
    auto* timer = new QTimer(reply);
    timer->callOnTimeout([reply, owner = std::move(owner)] {
        if (!owner.alive())
            reply->abort();
    });
    timer->start(OWNER_CHECK_INTERVAL);
}

void reportProgress(QNetworkReply* reply, IHttp::ProgressHandler onProgress) {
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, onProgress = std::move(onProgress)](qint64 loaded, qint64 total) {
                         if (loaded > 0 && reply->error() == QNetworkReply::NoError &&
                             statusOf(*reply) < FIRST_REDIRECT_STATUS)
                             onProgress({loaded, std::max<qint64>(total, 0)});
                     });
}

} // namespace

DesktopHttp::DesktopHttp(const Settings& settings) : _cookies(new CookieJar(settings.cookieFile)) {
    _network.setCookieJar(_cookies);
    _network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    _network.setTransferTimeout(static_cast<int>(settings.stallTimeout.count()));
    _network.setAutoDeleteReplies(true);
    if (settings.caFile.empty())
        return;
    const auto authorities =
        QSslCertificate::fromData(toQByteArray(asText(Files::read(settings.caFile).value_or(Bytes()))));
    if (authorities.isEmpty())
        qWarning("No certificate could be read from %s", settings.caFile.c_str());
    _tls = QSslConfiguration::defaultConfiguration();
    _tls->setCaCertificates(QSslConfiguration::systemCaCertificates() + authorities);
}

void DesktopHttp::send(HttpRequest request, OwnerRef owner, ResponseHandler onResponse,
                       ProgressHandler onProgress) {
    auto respond = owner.guard([onResponse = std::move(onResponse)](HttpResponse response) {
        if (onResponse)
            onResponse(std::move(response));
    });
    // Addresses come from servers, and Qt would gladly read a "file:" one.
    const QUrl url(toQString(request.url));
    if (url.scheme() != "http" && url.scheme() != "https") {
        QTimer::singleShot(0, &_network, [respond]() mutable { respond(HttpResponse()); });
        return;
    }

    QNetworkReply* reply = start(url, request);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, respond]() mutable { respond(responseOf(*reply)); });
    if (onProgress)
        reportProgress(reply, owner.guard(std::move(onProgress)));
    if (request.method == HttpRequest::Method::Get)
        abortWithOwner(reply, std::move(owner));
}

void DesktopHttp::clearCookies(const std::string& url) {
    _cookies->forgetHost(QUrl(toQString(url)).host());
}

QNetworkReply* DesktopHttp::start(const QUrl& url, const HttpRequest& request) {
    QNetworkRequest outgoing(url);
    outgoing.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    if (_tls)
        outgoing.setSslConfiguration(*_tls);
    if (request.method == HttpRequest::Method::Get)
        return _network.get(outgoing);
    if (request.upload) {
        QHttpMultiPart* multipart = multipartOf(*request.upload);
        QNetworkReply* reply = _network.post(outgoing, multipart);
        multipart->setParent(reply);
        return reply;
    }
    outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return _network.post(outgoing, toQByteArray(Url::encodeForm(request.form)));
}

} // namespace fretzel
