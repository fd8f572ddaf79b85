// SPDX-License-Identifier: GPL-3.0-or-later
#include "portalscreenshot.h"

#include <QDBusConnection>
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

} // namespace

void PortalScreenshot::take(bool interactive, QObject* context, Platform::Ready ready)
{
    if (pending)
        return;
    auto* request = new PortalScreenshot(context, std::move(ready));
    if (!request->start(interactive))
        request->finish({QPixmap(),
                         tr("the desktop offers no screenshot portal on the session "
                            "bus (org.freedesktop.portal.Screenshot)"),
                         false});
}

PortalScreenshot::PortalScreenshot(QObject* context, Platform::Ready ready)
    : m_context(context)
    , m_ready(std::move(ready))
{
    pending = this;
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        // Takes down the desktop's dialog, if it shows one still.
        QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
            kPortal, m_requestPath, kRequest, QStringLiteral("Close")));
        finish({QPixmap(), tr("the screenshot portal did not answer"), false});
    });
}

PortalScreenshot::~PortalScreenshot()
{
    if (pending == this)
        pending = nullptr;
}

bool PortalScreenshot::start(bool interactive)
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
                        {QStringLiteral("interactive"), interactive},
                        {QStringLiteral("modal"), interactive}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError())
            finish({QPixmap(), reply.error().message(), false});
    });
    m_requested = QDateTime::currentDateTime();
    m_timeout.start(interactive ? kInteractiveTimeoutMs : kTimeoutMs);
    return true;
}

void PortalScreenshot::onResponse(uint code, const QVariantMap& results)
{
    // 0 the picture is there, 1 the user cancelled, 2 anything else.
    if (code == 1) {
        finish({QPixmap(), QString(), true});
        return;
    }
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    if (code != 0 || !uri.isLocalFile()) {
        finish({QPixmap(), tr("the desktop refused the screenshot"), false});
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
        finish({QPixmap(),
                tr("the screenshot the desktop wrote cannot be read (%1)").arg(readError), false});
        return;
    }
    finish({QPixmap::fromImage(std::move(image)), QString(), false});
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
