/*
 * Serves requests to the desktop itself: its name, opening addresses, keeping the screen awake and
 * quitting. The screen saver is asked over the session's D-Bus without waiting for the answer,
 * which is kept until the hold is released.
 */
#include "platform/runtime/desktop/DesktopSystem.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/QtConversions.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QSysInfo>
#include <QUrl>

namespace fretzel {
namespace {

QDBusPendingCall callScreenSaver(const char* method, const QVariantList& arguments) {
    constexpr const char* SERVICE = "org.freedesktop.ScreenSaver";
    auto call = QDBusMessage::createMethodCall(SERVICE, "/org/freedesktop/ScreenSaver", SERVICE, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

} // namespace

std::string DesktopSystem::version() const {
    return QSysInfo::prettyProductName().toStdString();
}

void DesktopSystem::openUrl(const std::string& url) {
    const QStringList safeSchemes{"http", "https", "mailto", "market"};
    const QUrl address(toQString(url));
    if (!safeSchemes.contains(address.scheme()) || !QDesktopServices::openUrl(address))
        trace("[System] Cannot open ", url);
}

void DesktopSystem::setKeepAwake(bool keepAwake) {
    // A held ticket means awake, so a repeated request neither takes a second ticket nor releases
    // one twice.
    if (keepAwake == _inhibition.has_value())
        return;
    if (keepAwake) {
        _inhibition = callScreenSaver("Inhibit", {QCoreApplication::applicationName(), "In use"});
        return;
    }
    // The answer may still be on its way, and releasing needs the number in it. If the request
    // failed, there is nothing to release.
    _inhibition->waitForFinished();
    if (_inhibition->isValid())
        callScreenSaver("UnInhibit", {_inhibition->value()});
    _inhibition.reset();
}

void DesktopSystem::exit() {
    QCoreApplication::exit();
}

} // namespace fretzel
