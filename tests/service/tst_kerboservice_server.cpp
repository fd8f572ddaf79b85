#include "kerboserverfixture.h"
#include "kerboservice.h"

#include <QEventLoop>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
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
    void logInGroupsUploadVersion();

private:
    static QByteArray fetch(const QString& url);

    KerboServerFixture m_server;
    // Plus signs and non-ASCII in the texts that go out and come back. The e-mail stays ASCII:
    // Basic credentials travel as Latin-1.
    const QString m_email = QStringLiteral("jorg+kerbo@example.com");
    const QString m_password = QStringLiteral("p\u00e4ss+w&rd=%");
    const QString m_groupTitle = QStringLiteral("\u00c9quipe \u65e5\u672c");
    int m_groupId = -1;
};

void TestKerboServiceServer::initTestCase()
{
    QVERIFY(m_server.addUser(m_email, m_password, 1));
    m_groupId = m_server.addGroup(m_email, m_groupTitle);
    QVERIFY(m_groupId > 0);
    QVERIFY(m_server.addDownload("versions/111/linux/update.xml", "<update/>"));
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
}

QByteArray TestKerboServiceServer::fetch(const QString& url)
{
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(url)));
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    return reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
}

void TestKerboServiceServer::wrongPasswordIsRefusedWithTheServiceMessage()
{
    KerboService service;
    service.setBaseUrl(m_server.baseUrl());
    QSignalSpy notlogged(&service, &KerboService::notlogged);

    service.login(m_email, KerboServerFixture::passwordDigest("wrong"));

    QTRY_COMPARE(notlogged.size(), 1);
    QVERIFY(!notlogged.first().first().toString().isEmpty());
    QVERIFY(!service.isLogged());
}

void TestKerboServiceServer::logInGroupsUploadVersion()
{
    KerboService service;
    service.setBaseUrl(m_server.baseUrl());

    QSignalSpy logged(&service, &KerboService::logged);
    service.login(m_email, KerboServerFixture::passwordDigest(m_password));
    QTRY_COMPARE(logged.size(), 1);
    QVERIFY(service.isLogged());
    QVERIFY(service.canUseGroups());

    QSignalSpy groups(&service, &KerboService::getgroups);
    QSignalSpy groupsFail(&service, &KerboService::getgroupsfail);
    service.getGroups();
    QTRY_COMPARE(groups.size() + groupsFail.size(), 1);
    QVERIFY2(groupsFail.isEmpty(), qPrintable(groupsFail.value(0).value(0).toString()));
    const QList<Group> list = groups.first().first().value<QList<Group>>();
    QVERIFY(list.contains(Group{m_groupId, m_groupTitle}));

    // Noise makes Base64 full of "+" and "/", which must arrive as such.
    QImage picture(160, 90, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, 0xff000000u | ((x * 2654435761u) ^ (y * 40503u)));
    }
    QSignalSpy posted(&service, &KerboService::posted);
    QSignalSpy notposted(&service, &KerboService::notposted);
    service.postScreenshot(QStringLiteral("T\u00edtulo + &"), QStringLiteral("a=b%"),
                           QPixmap::fromImage(picture), m_groupId);
    QTRY_COMPARE(posted.size() + notposted.size(), 1);
    QCOMPARE(notposted.size(), 0);
    const QString address = posted.first().first().toString();
    QVERIFY2(address.startsWith(m_server.baseUrl()), qPrintable(address));

    QSignalSpy version(&service, &KerboService::getversion);
    service.getVersion();
    QTRY_COMPARE(version.size(), 1);
    QCOMPARE(version.first().first().toInt(), 111);

    // The address leads to the picture, pixel for pixel, directly or through its page.
    const QByteArray served = fetch(address);
    QImage back;
    if (!back.loadFromData(served, "PNG")) {
        const QRegularExpression image(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
        const QString source = image.match(QString::fromUtf8(served)).captured(1);
        QVERIFY2(!source.isEmpty(), served.left(400).constData());
        QVERIFY(back.loadFromData(fetch(QUrl(address).resolved(QUrl(source)).toString()), "PNG"));
    }
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture);
}

QTEST_MAIN(TestKerboServiceServer)
#include "tst_kerboservice_server.moc"
