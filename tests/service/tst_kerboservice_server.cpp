// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerboserverfixture.h"
#include "kerboservice.h"
#include "servicereply.h"

#include <QDateTime>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

// The service object against the real kerbo-server: what the program sends is what the
// service understands, and what the service answers reads as the program expects.
class TestKerboServiceServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wrongPasswordIsRefusedWithTheServiceMessage();
    void logInGroupsUploadVersion_data();
    void logInGroupsUploadVersion();
    void uploadWithExpiryThenDelete();
    void deleteFailuresSayWhy();

private:
    // Gives the body, or an empty array on a network or HTTP error such as 404. Callers lean on
    // that: a non-empty result shows the picture is served, an empty one that it is gone.
    static QByteArray fetch(const QString& url);

    // One server serves all the tests, so a test that stops it must start it again.
    KerboServerFixture m_server;
    // Plus signs and non-ASCII in the texts that go out and come back. The log-in sends the
    // e-mail as UTF-8 while Basic credentials carry it as Latin-1 where Latin-1 can hold it,
    // else as UTF-8: each way must name the one account.
    const QString m_email = QStringLiteral("jorg+kerbo@example.com");
    // The second letter is the single byte F6 in Latin-1 but C3 B6 in UTF-8, so the server gets
    // two different byte strings for this account.
    const QString m_latin1Email = QStringLiteral("j\u00f6rg@example.com");
    const QString m_cyrillicEmail = QStringLiteral("\u043f\u0451\u0442\u0440@example.com");
    // Holds characters that have a meaning of their own in form encoding, besides a non-ASCII
    // letter.
    const QString m_password = QStringLiteral("p\u00e4ss+w&rd=%");
    const QString m_groupTitle = QStringLiteral("\u00c9quipe \u65e5\u672c");
    // Group id by e-mail, filled once in initTestCase.
    QHash<QString, int> m_groupIds;
};

void TestKerboServiceServer::initTestCase()
{
    // All accounts share the password and group title, so in the data-driven test only the e-mail
    // and the group id differ from row to row.
    for (const QString& email : {m_email, m_latin1Email, m_cyrillicEmail}) {
        QVERIFY(m_server.addUser(email, m_password, 1));
        m_groupIds[email] = m_server.addGroup(email, m_groupTitle);
        QVERIFY(m_groupIds[email] > 0);
    }
    // The 111 in this path is the version that logInGroupsUploadVersion expects back from
    // getVersion.
    QVERIFY(m_server.addDownload("versions/111/linux/update.xml", "<update/>"));
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
}

void TestKerboServiceServer::uploadWithExpiryThenDelete()
{
    KerboService& service = *KerboService::instance();
    service.setBaseUrl(m_server.baseUrl());
    // The spy is attached only after login has returned, which works because the reply signals
    // later, from the event loop that QTRY_COMPARE keeps turning.
    QSignalSpy logged(service.login(m_email, KerboServerFixture::passwordDigest(m_password)),
                      &ServiceReply::logged);
    QTRY_COMPARE(logged.size(), 1);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // Taken before the request, this bounds the expiry from below; the clock read after the answer
    // bounds it from above. Sent at 1000 and checked at 1002, the expiry must lie between 605800
    // and 605802.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    ServiceReply* upload =
        service.postScreenshot("lasting a week", QString(), QPixmap::fromImage(image), 0, 604800);
    QSignalSpy uploaded(upload, &ServiceReply::uploaded);
    QSignalSpy posted(upload, &ServiceReply::posted);
    QTRY_COMPARE(posted.size(), 1);
    // Not retried: uploaded must have been emitted by the time posted is seen.
    QCOMPARE(uploaded.size(), 1);
    const auto shot = uploaded.first().first().value<UploadedScreenshot>();
    QCOMPARE(shot.url, posted.first().first().toString());
    QCOMPARE(shot.pictureUrl, shot.url + ".png");
    // The id is whatever follows the last slash, so an address ending in "/abc" has the id "abc".
    QCOMPARE(shot.id, shot.url.section('/', -1));
    QVERIFY(shot.expires.toSecsSinceEpoch() >= before + 604800);
    QVERIFY(shot.expires.toSecsSinceEpoch() <= QDateTime::currentSecsSinceEpoch() + 604800);
    // Fetched before the deletion too, so that the empty result at the end can only mean that the
    // deletion took the picture away.
    QVERIFY(!fetch(shot.pictureUrl).isEmpty());

    ServiceReply* removal = service.deleteScreenshot(shot.id);
    QSignalSpy deleted(removal, &ServiceReply::deleted);
    QTRY_COMPARE(deleted.size(), 1);
    QCOMPARE(deleted.first().first().toString(), shot.id);
    QVERIFY(fetch(shot.pictureUrl).isEmpty());
}

void TestKerboServiceServer::deleteFailuresSayWhy()
{
    KerboService& service = *KerboService::instance();
    service.setBaseUrl(m_server.baseUrl());
    QSignalSpy logged(service.login(m_email, KerboServerFixture::passwordDigest(m_password)),
                      &ServiceReply::logged);
    QTRY_COMPARE(logged.size(), 1);
    // Yields the reason given with notdeleted, or an empty string if none comes within 30 seconds.
    // A deletion that wrongly succeeds therefore fails the comparison too.
    const auto failure = [&](const QString& id) {
        QSignalSpy notdeleted(service.deleteScreenshot(id), &ServiceReply::notdeleted);
        return notdeleted.wait(30000) ? notdeleted.first().first().toString() : QString();
    };
    // Gone already (or never there), as the service says it.
    QCOMPARE(failure("AAAAAAAAAAAAAAAA"),
             QStringLiteral("There is no such screenshot. It may have been deleted already or "
                            "have expired."));
    // Another account's.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The service object holds one log-in at a time. This one replaces the first account's, so
    // that the upload belongs to the other account, and the first must log in again before it
    // tries the deletion.
    QSignalSpy other(service.login(m_latin1Email, KerboServerFixture::passwordDigest(m_password)),
                     &ServiceReply::logged);
    QTRY_COMPARE(other.size(), 1);
    QSignalSpy uploaded(service.postScreenshot(QString(), QString(), QPixmap::fromImage(image), 0),
                        &ServiceReply::uploaded);
    QTRY_COMPARE(uploaded.size(), 1);
    const QString theirs = uploaded.first().first().value<UploadedScreenshot>().id;
    QSignalSpy back(service.login(m_email, KerboServerFixture::passwordDigest(m_password)),
                    &ServiceReply::logged);
    QTRY_COMPARE(back.size(), 1);
    QCOMPARE(failure(theirs), QStringLiteral("This screenshot belongs to another account"));
    // The service away: a failure that names the address.
    m_server.stop();
    // Any id would do here, as the request never reaches a server.
    const QString away = failure(theirs);
    QVERIFY2(away.startsWith("Could not reach the service at " + m_server.baseUrl()),
             qPrintable(away));
    // Leaves the shared server running as it was found, so this test's place in the order does not
    // matter.
    QVERIFY(m_server.start());
}

QByteArray TestKerboServiceServer::fetch(const QString& url)
{
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(url)));
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Deletion waits for an event loop, so the reply can still be read in the return statement.
    reply->deleteLater();
    return reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
}

void TestKerboServiceServer::wrongPasswordIsRefusedWithTheServiceMessage()
{
    KerboService& service = *KerboService::instance();
    service.setBaseUrl(m_server.baseUrl());
    // The service object is shared between tests. Without this, a log-in left by an earlier one
    // could decide the isLogged check at the end.
    service.logOut();
    QSignalSpy notlogged(service.login(m_email, KerboServerFixture::passwordDigest("wrong")),
                         &ServiceReply::notlogged);

    QTRY_COMPARE(notlogged.size(), 1);
    QVERIFY(!notlogged.first().first().toString().isEmpty());
    QVERIFY(!service.isLogged());
}

void TestKerboServiceServer::logInGroupsUploadVersion_data()
{
    QTest::addColumn<QString>("email");
    QTest::newRow("ASCII with a plus") << m_email;
    QTest::newRow("Latin-1") << m_latin1Email;
    QTest::newRow("beyond Latin-1") << m_cyrillicEmail;
}

void TestKerboServiceServer::logInGroupsUploadVersion()
{
    QFETCH(QString, email);
    const int groupId = m_groupIds.value(email);
    KerboService& service = *KerboService::instance();
    service.setBaseUrl(m_server.baseUrl());
    service.logOut();

    QSignalSpy logged(service.login(email, KerboServerFixture::passwordDigest(m_password)),
                      &ServiceReply::logged);
    QTRY_COMPARE(logged.size(), 1);
    QVERIFY(service.isLogged());
    QVERIFY(service.canUseGroups());

    ServiceReply* groupsReply = service.getGroups();
    QSignalSpy groups(groupsReply, &ServiceReply::getgroups);
    QSignalSpy groupsFail(groupsReply, &ServiceReply::getgroupsfail);
    // Waiting for either signal ends the wait as soon as the service refuses, and the next line
    // then prints its reason. There value(0) gives an empty entry when the spy caught nothing,
    // where first() needs an element.
    QTRY_COMPARE(groups.size() + groupsFail.size(), 1);
    QVERIFY2(groupsFail.isEmpty(), qPrintable(groupsFail.value(0).value(0).toString()));
    const QList<Group> list = groups.first().first().value<QList<Group>>();
    QVERIFY(list.contains(Group{groupId, m_groupTitle}));

    // Noise makes Base64 full of "+" and "/", which must arrive as such.
    QImage picture(160, 90, QImage::Format_RGB32);
    // The products wrap modulo 2^32 and the top byte is forced to ff, opaque. Pixel (1, 0) becomes
    // ff3779b1 and pixel (0, 1) ff009e37, the same on every run.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, 0xff000000u | ((x * 2654435761u) ^ (y * 40503u)));
    }
    ServiceReply* upload =
        service.postScreenshot(QStringLiteral("T\u00edtulo + &"), QStringLiteral("a=b%"),
                               QPixmap::fromImage(picture), groupId);
    QSignalSpy posted(upload, &ServiceReply::posted);
    QSignalSpy notposted(upload, &ServiceReply::notposted);
    QTRY_COMPARE(posted.size() + notposted.size(), 1);
    QVERIFY2(notposted.isEmpty(), qPrintable(notposted.value(0).value(0).toString()));
    const QString address = posted.first().first().toString();
    QVERIFY2(address.startsWith(m_server.baseUrl()), qPrintable(address));

    QSignalSpy version(service.getVersion(), &ServiceReply::getversion);
    QTRY_COMPARE(version.size(), 1);
    QCOMPARE(version.first().first().toInt(), 111);

    // The address leads to the picture, pixel for pixel, directly or through its page.
    const QByteArray served = fetch(address);
    QImage back;
    // If the answer does not decode as PNG it is taken for the HTML page, and the first img source
    // in it is followed. With no match, captured(1) is empty and the check below shows the start
    // of the page.
    if (!back.loadFromData(served, "PNG")) {
        const QRegularExpression image(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
        const QString source = image.match(QString::fromUtf8(served)).captured(1);
        QVERIFY2(!source.isEmpty(), served.left(400).constData());
        QVERIFY(back.loadFromData(fetch(QUrl(address).resolved(QUrl(source)).toString()), "PNG"));
    }
    // The decoder may choose another pixel format, and images of different formats can compare
    // unequal, hence the conversion first. PNG is lossless, so exact equality can be asked for.
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture);
}

// QPixmap needs a GUI application object, which this macro creates when Qt GUI or Widgets is
// linked in.
QTEST_MAIN(TestKerboServiceServer)
#include "tst_kerboservice_server.moc"
