// SPDX-License-Identifier: GPL-3.0-or-later
#include "portalscreenshot.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>
#include <QUrl>

#include <unistd.h>

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// Without a dialog the portal answers in well under a second; with one it waits for the user.
constexpr int kTimeoutMs = 30 * 1000;
constexpr int kInteractiveTimeoutMs = 10 * 60 * 1000;
int timeoutMs = kTimeoutMs;

PortalScreenshot* pending = nullptr;

// File times may be kept to the second (or two, on some file systems): a file written just as
// the request went out still counts as written for it.
constexpr qint64 kClockSlackMs = 2000;

// The portal writes the picture into a file for the request (GNOME and KDE into the user's
// Pictures folder, wlroots into /tmp) and leaves it there, also for a capture that was only
// meant for upload. Kerbo takes it away once it has read it, but only a file that was written
// for this request: a regular file of this user, modified since the request went out. A file
// the user had before (the portal may name one) stays.
void removeIfWrittenFor(const QString& path, const QDateTime& requested)
{
    const QFileInfo file(path);
    if (file.isSymLink() || !file.isFile() || file.ownerId() != ::getuid())
        return;
    if (file.lastModified().msecsTo(requested) > kClockSlackMs)
        return;
    QFile::remove(path);
}

// The bus's answers when no portal, or none with the Screenshot interface, is there.
bool isMissingPortal(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
        return true;
    default:
        return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

} // namespace

void PortalScreenshot::take(bool interactive, PortalFailure::Desktop desktop, QObject* context,
                            Platform::Ready ready)
{
    if (pending)
        return;
    auto* request = new PortalScreenshot(interactive, desktop, context, std::move(ready));
    if (!request->start())
        request->fail(PortalFailure::noPortal());
}

void PortalScreenshot::setTimeoutForTesting(int milliseconds)
{
    timeoutMs = milliseconds > 0 ? milliseconds : kTimeoutMs;
}

PortalScreenshot::PortalScreenshot(bool interactive, PortalFailure::Desktop desktop,
                                   QObject* context, Platform::Ready ready)
    : m_interactive(interactive)
    , m_desktop(desktop)
    , m_context(context)
    , m_ready(std::move(ready))
{
    pending = this;
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        // Takes down the desktop's dialog, if it shows one still.
        QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
            kPortal, m_requestPath, kRequest, QStringLiteral("Close")));
        fail(PortalFailure::noAnswer(m_desktop, m_interactive));
    });
}

PortalScreenshot::~PortalScreenshot()
{
    if (pending == this)
        pending = nullptr;
}

bool PortalScreenshot::start()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The portal names the request object after the caller and this token, so the answer can
    // be listened for before the call, and none is missed.
    const QString token =
        QStringLiteral("kerbo%1").arg(QRandomGenerator::global()->generate64(), 0, 16);
    const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    m_requestPath = kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    if (!bus.connect(kPortal, m_requestPath, kRequest, QStringLiteral("Response"), this,
                     SLOT(onResponse(uint, QVariantMap))))
        return false;

    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortal, kPortalPath, QStringLiteral("org.freedesktop.portal.Screenshot"),
        QStringLiteral("Screenshot"));
    call << QString() // no parent window: Kerbo's editor is not shown yet
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), m_interactive},
                        {QStringLiteral("modal"), m_interactive}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (!reply.isError())
            return;
        fail(isMissingPortal(reply.error()) ? PortalFailure::noPortal()
                                            : PortalFailure::requestFailed(reply.error()));
    });
    m_requested = QDateTime::currentDateTime();
    m_timeout.start(m_interactive ? kInteractiveTimeoutMs : timeoutMs);
    return true;
}

void PortalScreenshot::onResponse(uint code, const QVariantMap& results)
{
    // 0 the picture is there, 1 the user cancelled, 2 anything else.
    if (code == 1) {
        // Without a dialog there was no one to cancel: the desktop said no by itself.
        if (m_interactive)
            finish({QPixmap(), QString(), true});
        else
            fail(PortalFailure::cancelledUnasked(m_desktop));
        return;
    }
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    if (code != 0 || !uri.isLocalFile()) {
        fail(PortalFailure::failed(m_desktop, m_interactive));
        return;
    }
    const QString path = uri.toLocalFile();
    QImage image;
    QString readError;
    {
        QImageReader reader(path);
        image = reader.read();
        if (image.isNull())
            readError = reader.errorString();
    }
    // Read or not, nothing of the capture stays on the disk unless the user saves it.
    removeIfWrittenFor(path, m_requested);
    if (image.isNull()) {
        fail(PortalFailure::unreadable(path, readError));
        return;
    }
    finish({QPixmap::fromImage(std::move(image)), QString(), false});
}

void PortalScreenshot::fail(const QString& error)
{
    finish({QPixmap(), error, false});
}

void PortalScreenshot::finish(const Platform::Grab& result)
{
    if (m_finished)
        return;
    m_finished = true;
    m_timeout.stop();
    QDBusConnection::sessionBus().disconnect(kPortal, m_requestPath, kRequest,
                                             QStringLiteral("Response"), this,
                                             SLOT(onResponse(uint, QVariantMap)));
    pending = nullptr;
    // The one who asked may have gone meanwhile.
    if (m_context && m_ready)
        m_ready(result);
    deleteLater();
}
