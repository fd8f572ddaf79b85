// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"
#include "portalfailure.h"
#include "portalscreenshot.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <csignal>
#include <optional>

// The ways the desktop portal gives no picture, each met for real in a session of its own
// (session.sh): the answer the portal keeps after the user once chose Deny, sway's portal
// without grim and slurp, with its output file blocked or hanging, no portal at all, and Weston,
// whose portal has no Screenshot interface. Each time the grab ends and says what happened and what
// to do. CMakeLists.txt runs each function in the session it needs.
class TestWaylandPortalFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void deniedBeforeSaysHowToBeAskedAgain();
    void swayWithoutGrimSaysWhatToInstall();
    void blockedOutputFileSaysWhatToRemove();
    void noPortalSaysWhatToInstall();
    void unansweredRequestEnds();
    void westonOffersNoScreenshots();

private:
    // The platform's grab of the primary screen, once it has ended.
    static std::optional<Platform::Grab> grab();
    static QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                             const QString& method, const QVariantList& arguments);
    static QDBusMessage permissionStore(const QString& method, const QVariantList& arguments);
    // Ends sway's portal backend; the next request starts it again, with the bus's environment.
    static void restartWlrootsPortal();
    static void setActivationPath(const QString& path);
};

namespace {
const QString kStore = QStringLiteral("org.freedesktop.impl.portal.PermissionStore");
const QString kStorePath = QStringLiteral("/org/freedesktop/impl/portal/PermissionStore");
const QString kWlrPortal = QStringLiteral("org.freedesktop.impl.portal.desktop.wlr");
} // namespace

std::optional<Platform::Grab> TestWaylandPortalFailures::grab()
{
    std::optional<Platform::Grab> result;
    QObject context;
    Platform::instance()->grabScreen(QGuiApplication::primaryScreen(), &context,
                                     [&](const Platform::Grab& grab) { result = grab; });
    // The portal's own request times out well within this.
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 60000))
        qWarning() << "the grab never ended";
    return result;
}

QDBusMessage TestWaylandPortalFailures::call(const QString& service, const QString& path,
                                             const QString& interface, const QString& method,
                                             const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 20000);
}

QDBusMessage TestWaylandPortalFailures::permissionStore(const QString& method,
                                                        const QVariantList& arguments)
{
    return call(kStore, kStorePath, kStore, method, arguments);
}

void TestWaylandPortalFailures::restartWlrootsPortal()
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus->isServiceRegistered(kWlrPortal))
        return;
    const QDBusReply<uint> pid = bus->servicePid(kWlrPortal);
    QVERIFY(pid.isValid());
    QCOMPARE(::kill(pid_t(pid.value()), SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!bus->isServiceRegistered(kWlrPortal), 10000);
}

void TestWaylandPortalFailures::setActivationPath(const QString& path)
{
    QMap<QString, QString> environment{{QStringLiteral("PATH"), path}};
    const QDBusMessage reply =
        call(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
             QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"),
             {QVariant::fromValue(environment)});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
}

void TestWaylandPortalFailures::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    qDBusRegisterMetaType<QMap<QString, QString>>();
}

void TestWaylandPortalFailures::deniedBeforeSaysHowToBeAskedAgain()
{
    // The answer the portal keeps in its store after the user chose Deny in its question, which
    // GNOME's portal then gives every later request at once. (sway's portal never asks, so here
    // the failure text is asked for straight after the store's answer.)
    const QDBusMessage set = permissionStore(
        "SetPermission", {QStringLiteral("screenshot"), true, QStringLiteral("screenshot"),
                          QString(), QStringList{QStringLiteral("no")}});
    QCOMPARE(set.type(), QDBusMessage::ReplyMessage);
    QVERIFY(PortalFailure::deniedBefore());
    const QString refused = PortalFailure::failed(PortalFailure::Desktop::Gnome, false);
    QVERIFY2(refused.contains("Deny") && refused.contains("DeletePermission"), qPrintable(refused));
    // Only a capture without the desktop's dialog is refused for it.
    QVERIFY(!PortalFailure::failed(PortalFailure::Desktop::Gnome, true).contains("Deny"));

    // The command the text gives takes the answer back.
    const QString command = refused.section(QStringLiteral("\n\n"), 1);
    QVERIFY(command.startsWith("gdbus call"));
    QCOMPARE(QProcess::execute("sh", {"-c", command}), 0);
    QVERIFY(!PortalFailure::deniedBefore());
    QVERIFY(!PortalFailure::failed(PortalFailure::Desktop::Gnome, false).contains("Deny"));
}

void TestWaylandPortalFailures::swayWithoutGrimSaysWhatToInstall()
{
    // Neither the portal nor Kerbo finds grim or slurp.
    const QString original = qEnvironmentVariable("PATH");
    const QString empty = QDir(qEnvironmentVariable("KERBO_TEST_TMP")).filePath("no-tools");
    QVERIFY(QDir().mkpath(empty));
    setActivationPath(empty);
    restartWlrootsPortal();
    qputenv("PATH", empty.toLocal8Bit());

    const std::optional<Platform::Grab> failed = grab();

    qputenv("PATH", original.toLocal8Bit());
    setActivationPath(original);
    restartWlrootsPortal();
    QVERIFY(failed);
    QVERIFY(failed->picture.isNull());
    QVERIFY2(failed->error.contains("this system lacks grim and slurp") &&
                 failed->error.contains("sudo apt install grim slurp"),
             qPrintable(failed->error));
}

void TestWaylandPortalFailures::blockedOutputFileSaysWhatToRemove()
{
    // Something in the place of the portal's output file: here a folder.
    const QString out = PortalFailure::wlrootsOutputFile();
    QFile::remove(out);
    QVERIFY(QDir().mkdir(out));
    const std::optional<Platform::Grab> failed = grab();
    QVERIFY(QDir().rmdir(out));
    QVERIFY(failed);
    QVERIFY(failed->picture.isNull());
    QVERIFY2(failed->error.contains("Remove /tmp/out.png"), qPrintable(failed->error));
}

void TestWaylandPortalFailures::noPortalSaysWhatToInstall()
{
    const std::optional<Platform::Grab> failed = grab();
    QVERIFY(failed);
    QVERIFY(failed->picture.isNull());
    QCOMPARE(failed->error, PortalFailure::noPortal());
    // In the user's words, not the bus's.
    QVERIFY(!failed->error.contains("org.freedesktop.DBus.Error"));
    QVERIFY(failed->error.contains("xdg-desktop-portal-gnome"));
}

void TestWaylandPortalFailures::unansweredRequestEnds()
{
    // A backend that hangs: the portal passes the request on and never answers.
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus->isServiceRegistered(kWlrPortal))
        grab();
    const QDBusReply<uint> pid = bus->servicePid(kWlrPortal);
    QVERIFY(pid.isValid());
    QCOMPARE(::kill(pid_t(pid.value()), SIGSTOP), 0);
    // Given up on sooner than a user would wait.
    PortalScreenshot::setTimeoutForTesting(3000);
    const std::optional<Platform::Grab> failed = grab();
    PortalScreenshot::setTimeoutForTesting(0);
    ::kill(pid_t(pid.value()), SIGCONT);
    QVERIFY(failed);
    QVERIFY(failed->picture.isNull());
    QVERIFY(!failed->cancelled);
    QVERIFY2(failed->error.contains("gave no picture within"), qPrintable(failed->error));
    // The request is over: the next capture is not dropped as a second one, and runs (with
    // the usual time, the backend taking the stale request first).
    const std::optional<Platform::Grab> next = grab();
    QVERIFY(next);
    QVERIFY2(next->error.isEmpty(), qPrintable(next->error));
    QVERIFY(!next->picture.isNull());
}

void TestWaylandPortalFailures::westonOffersNoScreenshots()
{
    const std::optional<Platform::Grab> failed = grab();
    QVERIFY(failed);
    QVERIFY(failed->picture.isNull());
    QCOMPARE(failed->error, PortalFailure::noPortal());
}

QTEST_MAIN(TestWaylandPortalFailures)
#include "tst_wayland_portal_failures.moc"
