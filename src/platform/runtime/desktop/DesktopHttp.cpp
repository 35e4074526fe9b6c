/*
 * Sends requests through one Qt network manager and follows redirects itself. `send` packs the
 * request and its guarded handlers into a `Transfer`, `run` starts it at its current address, and
 * `finish` either answers or changes the transfer and gives it to `run` again. Each hop thus has a
 * reply of its own and passes the same checks. Failures reach the response handler as a default
 * `HttpResponse`. The cookie jar and the TLS settings are shared by all requests.
 */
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
/// The two redirects after which a POST is sent again; after the others the new address is only fetched.
constexpr int TEMPORARY_REDIRECT = 307;
constexpr int PERMANENT_REDIRECT = 308;
// The count is tested before it is lowered, so 20 redirects are followed and the next one is
// refused.
constexpr int MAX_REDIRECTS = 20;
constexpr std::chrono::milliseconds OWNER_CHECK_INTERVAL{100};

int statusOf(const QNetworkReply& reply) {
    // Gives 0 when no status has arrived.
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

HttpResponse responseOf(QNetworkReply& reply) {
    // Qt calls an error status an error too; its codes for a broken transfer are the lower ones.
    const bool isErrorAnswer =
        statusOf(reply) >= FIRST_ERROR_STATUS && reply.error() >= QNetworkReply::ContentAccessDenied;
    // A 404 is passed on with its status and body, while a connection that breaks in the middle of
    // a 200 gives a default response.
    if (reply.error() == QNetworkReply::NoError || isErrorAnswer)
        return {statusOf(reply), fromQByteArray(reply.readAll())};
    trace("[Http] Transfer from ", reply.url().host().toStdString(), " failed with code ", reply.error());
    return {};
}

// The caller owns the result. Both names are percent-encoded, so that a quote or line break in
// them cannot end the header early.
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
    // A child of the reply, so the checks end with it. Aborting makes the reply finish with an
    // error, so `finish` still runs.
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
                         // Leaves out the bodies of redirects and error pages, which are not the
                         // content asked for. Qt gives a total of -1 when the size is unknown,
                         // which is passed on as 0.
                         if (loaded > 0 && reply->error() == QNetworkReply::NoError &&
                             statusOf(*reply) < FIRST_REDIRECT_STATUS)
                             onProgress({loaded, std::max<qint64>(total, 0)});
                     });
}

} // namespace

/// One request, on its way from address to address. Its handlers can always be called.
struct DesktopHttp::Transfer {
    HttpRequest request;
    // The address of the current hop; `request.url` keeps the first one.
    QUrl url;
    OwnerRef owner;
    ResponseHandler onResponse;
    ProgressHandler onProgress;
    int redirectsLeft = MAX_REDIRECTS;
};

DesktopHttp::DesktopHttp(const Settings& settings) : _cookies(new CookieJar(settings.cookieFile)) {
    // The network manager takes ownership of the jar; the pointer stays for `clearCookies`.
    _network.setCookieJar(_cookies);
    // Left to Qt, a redirect would carry the first address's cookies to a host that has none of its own.
    _network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // Limits the time in which no data moves, not the length of the whole transfer.
    _network.setTransferTimeout(static_cast<int>(settings.stallTimeout.count()));
    // Replies are deleted after they finish, so nothing may keep a pointer to one beyond `finish`.
    _network.setAutoDeleteReplies(true);
    if (settings.caFile.empty())
        return;
    const auto authorities =
        QSslCertificate::fromData(toQByteArray(asText(Files::read(settings.caFile).value_or(Bytes()))));
    // An unreadable file brings a warning, and the system's authorities still apply.
    if (authorities.isEmpty())
        qWarning("No certificate could be read from %s", settings.caFile.c_str());
    _tls = QSslConfiguration::defaultConfiguration();
    // Adds to the system's authorities, since setting the list replaces it.
    _tls->setCaCertificates(QSslConfiguration::systemCaCertificates() + authorities);
}

void DesktopHttp::send(HttpRequest request, OwnerRef owner, ResponseHandler onResponse,
                       ProgressHandler onProgress) {
    // Read before the request is moved from in the next statement.
    QUrl url(toQString(request.url));
    run({std::move(request), std::move(url), owner, owner.guard(std::move(onResponse)),
         owner.guard(std::move(onProgress))});
}

void DesktopHttp::run(Transfer transfer) {
    // Addresses come from servers, and Qt would gladly read a "file:" one.
    if (transfer.url.scheme() != "http" && transfer.url.scheme() != "https") {
        // Answers from the event loop, so that the handler does not run before `send` has
        // returned, just as with a real transfer.
        QTimer::singleShot(0, &_network, [respond = std::move(transfer.onResponse)] { respond({}); });
        return;
    }

    QNetworkReply* reply = start(transfer.url, transfer.request);
    reportProgress(reply, transfer.onProgress);
    // A POST goes on after its owner has ended, so that its data can still reach the server. If a
    // redirect turns it into a GET, the next hop can be aborted.
    if (transfer.request.method == HttpRequest::Method::Get)
        abortWithOwner(reply, transfer.owner);
    // The handler passes a copy of the transfer, which `finish` is free to change for the next
    // hop.
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [this, reply, transfer = std::move(transfer)] { finish(transfer, *reply); });
}

void DesktopHttp::finish(Transfer transfer, QNetworkReply& reply) {
    const QUrl location = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (location.isEmpty() || reply.error() != QNetworkReply::NoError) {
        transfer.onResponse(responseOf(reply));
        return;
    }

    // The location may be relative, such as "/login".
    const QUrl target = transfer.url.resolved(location);
    // Going from "http" to "https" is allowed, but not the way back, which would send the rest
    // unencrypted.
    const bool stepsDown = transfer.url.scheme() == "https" && target.scheme() != "https";
    if (stepsDown || transfer.redirectsLeft-- == 0) {
        trace("[Http] Refused a redirect from ", transfer.url.host().toStdString());
        transfer.onResponse({});
        return;
    }
    // After a 302, for example, a POST goes on as a GET, and `start` then ignores its form and
    // upload.
    if (statusOf(reply) != TEMPORARY_REDIRECT && statusOf(reply) != PERMANENT_REDIRECT)
        transfer.request.method = HttpRequest::Method::Get;
    transfer.url = target;
    run(std::move(transfer));
}

void DesktopHttp::clearCookies(const std::string& url) {
    // Just the host counts; the path and port of the address make no difference.
    _cookies->forgetHost(QUrl(toQString(url)).host());
}

QNetworkReply* DesktopHttp::start(const QUrl& url, const HttpRequest& request) {
    QNetworkRequest outgoing(url);
    if (_tls)
        outgoing.setSslConfiguration(*_tls);
    if (request.method == HttpRequest::Method::Get)
        return _network.get(outgoing);
    // An upload takes precedence: the fields of `form` are not sent with it.
    if (request.upload) {
        QHttpMultiPart* multipart = multipartOf(*request.upload);
        QNetworkReply* reply = _network.post(outgoing, multipart);
        // Qt reads the parts while it sends, so they must live as long as the reply.
        multipart->setParent(reply);
        return reply;
    }
    // Set for forms alone, since Qt writes the multipart type itself, with the boundary between
    // the parts.
    outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return _network.post(outgoing, toQByteArray(Url::encodeForm(request.form)));
}

} // namespace fretzel
