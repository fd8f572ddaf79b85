// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerbobus.h"

#include "mainwindow.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QTimer>

namespace {

// A running Kerbo answers at once (the request runs later), so this only bounds a Kerbo that
// hangs.
constexpr int kHandoverTimeoutMs = 10000;

QString methodFor(std::optional<CaptureKind> capture)
{
    if (!capture)
        return QStringLiteral("ShowSettings");
    switch (*capture) {
    case CaptureKind::Screen:
        return QStringLiteral("CaptureScreen");
    case CaptureKind::Region:
        return QStringLiteral("CaptureRegion");
    case CaptureKind::Window:
        return QStringLiteral("CaptureWindow");
    }
    return QString();
}

} // namespace

QString KerboBus::serviceName()
{
    return QStringLiteral("org.kerbo.Kerbo");
}

QString KerboBus::objectPath()
{
    return QStringLiteral("/org/kerbo/Kerbo");
}

KerboBus::Handover KerboBus::handOver(std::optional<CaptureKind> capture, QString* error)
{
    // A connection of its own, closed again at the end: the hand-over may run before the
    // application object that the shared session connection belongs to.
    const QString connectionName = QStringLiteral("kerbo-handover");
    struct Closer
    {
        QString name;
        ~Closer() { QDBusConnection::disconnectFromBus(name); }
    } closer{connectionName};
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
    if (!bus.isConnected())
        return Handover::NoKerbo;
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName(), objectPath(), serviceName(),
                                                       methodFor(capture));
    // Nothing may start a Kerbo on the bus's behalf: then the caller starts one itself.
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kHandoverTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return Handover::Done;
    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return Handover::NoKerbo;
    if (error)
        *error = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    return Handover::Failed;
}

KerboBus::KerboBus() = default;

KerboBus::~KerboBus()
{
    if (!m_claimed)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(objectPath());
    bus.unregisterService(serviceName());
}

bool KerboBus::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return true;
    // The object is there before the name: when the bus started this Kerbo for a call, that call
    // arrives as soon as the name is taken.
    bus.registerObject(objectPath(), this, QDBusConnection::ExportAllSlots);
    // The name is never queued for or handed over: while this Kerbo runs, it is the one.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(serviceName(), QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(objectPath());
        return false;
    }
    m_claimed = true;
    return true;
}

void KerboBus::CaptureScreen()
{
    later(CaptureKind::Screen);
}

void KerboBus::CaptureRegion()
{
    later(CaptureKind::Region);
}

void KerboBus::CaptureWindow()
{
    later(CaptureKind::Window);
}

void KerboBus::ShowSettings()
{
    later(std::nullopt);
}

void KerboBus::later(std::optional<CaptureKind> capture)
{
    QTimer::singleShot(0, this, [this, capture] {
        if (!m_window)
            return;
        if (capture)
            m_window->requestCapture(*capture);
        else
            m_window->showSettings();
    });
}
