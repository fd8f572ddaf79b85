// SPDX-License-Identifier: GPL-3.0-or-later
#include "portalscreenshot.h"

#include <QBuffer>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <optional>

// Plays the desktop's screenshot portal on a bus of the test's own, as GNOME's and KDE's
// backends do: it writes the picture into a file (their Pictures folder) and answers with the
// file's address.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    // What the next request answers with: the file is written at that moment, unless it exists.
    QString path;
    // Written out as it stands, so bytes that are no image make an unreadable screenshot.
    QByteArray content;

    explicit FakePortal(const QDBusConnection& bus)
        : m_bus(bus)
    {}

public slots:
    // Returns the request's object path at once and sends the result later as a Response signal on
    // that same path, where the caller listens.
    QDBusObjectPath Screenshot(const QString& parentWindow, const QVariantMap& options,
                               const QDBusMessage& message)
    {
        Q_UNUSED(parentWindow);
        // A unique bus name such as ":1.42" becomes "1_42": the colon is dropped and the dot
        // replaced, since object paths allow neither.
        const QString sender = message.service().mid(1).replace('.', '_');
        const QString request = "/org/freedesktop/portal/desktop/request/" + sender + "/" +
                                options.value("handle_token").toString();
        // The answer comes after the call has returned, as the portal's does.
        QTimer::singleShot(0, this, [this, request] {
            // A file already there keeps its content and its modification time, which the row with
            // the user's own file depends on.
            if (!QFile::exists(path)) {
                QFile file(path);
                file.open(QIODevice::WriteOnly);
                file.write(content);
            }
            QDBusMessage response =
                QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response");
            // Response code 0 means success, and the suffix makes it the unsigned integer the
            // signal's signature asks for. The address is encoded because the file names contain
            // spaces.
            response << 0u
                     << QVariantMap{
                            {"uri", QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)}};
            m_bus.send(response);
        });
        return QDBusObjectPath(request);
    }

private:
    QDBusConnection m_bus;
};

// Runs the real portal client against FakePortal over a private message bus. initTestCase() starts
// the bus and puts the fake on it, and each data row then takes one screenshot and checks both the
// result and whether the file is still on disk.
class TestPortalScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theCaptureLeavesNoFileBehind_data();
    void theCaptureLeavesNoFileBehind();

private:
    QProcess m_bus;
    // Optional because it needs a bus connection, which exists only once the daemon has printed
    // its address.
    std::optional<FakePortal> m_portal;
    QTemporaryDir m_pictures;
};

void TestPortalScreenshot::initTestCase()
{
    // The address goes to standard output, where it is read below. Without forking, the daemon
    // stays this process's child, so killing it at the end works.
    m_bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    QVERIFY(m_bus.waitForReadyRead(10000));
    const QByteArray address = m_bus.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    // Before the first use of the session bus: Kerbo's requests go to this one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // A named connection of its own keeps the fake apart from the session bus connection that the
    // client side uses.
    QDBusConnection portalBus =
        QDBusConnection::connectToBus(QString::fromLatin1(address), "portal");
    QVERIFY(portalBus.isConnected());
    m_portal.emplace(portalBus);
    // The object is registered before the service name, so whoever sees the name finds the object
    // in place.
    QVERIFY(portalBus.registerObject("/org/freedesktop/portal/desktop", &*m_portal,
                                     QDBusConnection::ExportAllSlots));
    QVERIFY(portalBus.registerService("org.freedesktop.portal.Desktop"));
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TestPortalScreenshot::cleanupTestCase()
{
    // The fake goes first, as it holds a copy of the connection closed next, and the daemon last.
    m_portal.reset();
    QDBusConnection::disconnectFromBus("portal");
    m_bus.kill();
    m_bus.waitForFinished();
}

// A file made for the request must be gone afterwards, even if it could not be read; one that was
// there before must stay.
void TestPortalScreenshot::theCaptureLeavesNoFileBehind_data()
{
    QTest::addColumn<bool>("madeForTheRequest"); // else the file was there before
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("kept");
    QTest::newRow("the portal's new picture") << true << true << false;
    QTest::newRow("the portal's new file, unreadable") << true << false << false;
    QTest::newRow("a file the user had") << false << true << true;
}

void TestPortalScreenshot::theCaptureLeavesNoFileBehind()
{
    QFETCH(bool, madeForTheRequest);
    QFETCH(bool, readable);
    QFETCH(bool, kept);
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    m_portal->path =
        m_pictures.filePath(QString("Screenshot from %1.png").arg(QTest::currentDataTag()));
    m_portal->content = readable ? png : QByteArray("not a picture");
    // The user's file is dated one hour back, so that it is clearly older than the request. It is
    // flushed first, because a write still buffered would go out on closing and renew the time.
    if (!madeForTheRequest) {
        QFile file(m_portal->path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(png);
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }

    // Empty means that no answer has come yet, which a null picture could not tell apart from a
    // failed capture.
    std::optional<Platform::Grab> grab;
    QObject context;
    PortalScreenshot::take(false, PortalFailure::Desktop::Other, &context,
                           [&grab](const Platform::Grab& result) { grab = result; });
    // Waits in the event loop, which the fake portal also needs for its delayed answer.
    QTRY_VERIFY(grab);
    QCOMPARE(grab->picture.isNull(), !readable);
    if (readable)
        QCOMPARE(grab->picture.toImage().pixelColor(5, 5), QColor(Qt::green));
    else
        QVERIFY(!grab->error.isEmpty());
    QCOMPARE(QFile::exists(m_portal->path), kept);
    // Clears away the file that the last row leaves on purpose.
    QFile::remove(m_portal->path);
}

QTEST_MAIN(TestPortalScreenshot)
#include "tst_portalscreenshot.moc"
