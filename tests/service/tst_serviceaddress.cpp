// SPDX-License-Identifier: GPL-3.0-or-later
#include "serviceaddress.h"

#include <kerboconfig.h>

#include <QTest>

// Which service addresses the programs accept, and the form they are kept in.
class TestServiceAddress : public QObject
{
    Q_OBJECT

private slots:
    void problem_data();
    void problem();
    void normalized();
};

// Each row is an address and the start of the message expected for it. Only the start is compared,
// so the rest of a message may be reworded freely.
void TestServiceAddress::problem_data()
{
    QTest::addColumn<QString>("address");
    // The start of the text the user reads; empty: the address is accepted.
    QTest::addColumn<QString>("problem");

    const QString fine;
    const QString scheme = "The service address must start with";
    const QString path = "The service address is a scheme and a host only";
    // Plain http beyond the loopback depends on the build: where the configuration allows it, the
    // rows using this value expect acceptance instead of a message.
    const QString clear = KERBO_ALLOW_INSECURE_SERVICE_URL ? QString() : "The address";

    QTest::newRow("https") << "https://shots.example.com" << fine;
    QTest::newRow("https with port") << "https://shots.example.com:8443" << fine;
    QTest::newRow("loopback v4") << "http://127.0.0.1:8642" << fine;
    // The whole 127.x.x.x range counts as loopback, not just 127.0.0.1.
    QTest::newRow("loopback v4 other") << "http://127.1.2.3" << fine;
    // The host is matched without regard to case.
    QTest::newRow("localhost") << "http://LocalHost:8642" << fine;
    QTest::newRow("loopback v6") << "http://[::1]:8642" << fine;
    QTest::newRow("trailing slash") << "https://shots.example.com/" << fine;
    QTest::newRow("plain http off the loopback") << "http://shots.example.com" << clear;
    QTest::newRow("plain http to a LAN address") << "http://192.168.1.20:8642" << clear;
    // Comparing the beginning of the text would take this for the loopback; the host has to be
    // judged as a whole.
    QTest::newRow("a name that only starts like the loopback")
        << "http://127.0.0.1.example.com" << clear;
    QTest::newRow("empty") << "" << scheme;
    QTest::newRow("no scheme") << "shots.example.com" << scheme;
    QTest::newRow("other scheme") << "ftp://shots.example.com" << scheme;
    QTest::newRow("file") << "file:///etc/passwd" << scheme;
    QTest::newRow("with path") << "https://example.com/kerbo" << path;
    QTest::newRow("with query") << "https://example.com?x=1" << path;
    QTest::newRow("with user") << "https://ann@example.com" << path;
}

// problem() and isUsable() must agree on every row: no message means usable, a message means not
// usable. QVERIFY2 prints the message found when a row fails.
void TestServiceAddress::problem()
{
    QFETCH(QString, address);
    QFETCH(QString, problem);
    const QString found = ServiceAddress::problem(address);
    if (problem.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found));
        QVERIFY(ServiceAddress::isUsable(address));
    } else {
        QVERIFY2(found.startsWith(problem), qPrintable(found));
        QVERIFY(!ServiceAddress::isUsable(address));
    }
}

void TestServiceAddress::normalized()
{
    // Surrounding spaces and all trailing slashes go, here two of each.
    QCOMPARE(ServiceAddress::normalized("  https://shots.example.com//  "),
             QString("https://shots.example.com"));
    // An address already in the kept form comes back unchanged, port included.
    QCOMPARE(ServiceAddress::normalized("http://127.0.0.1:8642"), QString("http://127.0.0.1:8642"));
}

QTEST_GUILESS_MAIN(TestServiceAddress)
#include "tst_serviceaddress.moc"
