// SPDX-License-Identifier: GPL-3.0-or-later
#include "updaterenvironment.h"

#include <kerboconfig.h>

#include <QSettings>
#include <QTest>

// The Updater reads the service address that the user chose in Kerbo's settings, under the
// same rules as Kerbo.
class TestUpdaterEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void serviceUrlFollowsKerbosSetting_data();
    void serviceUrlFollowsKerbosSetting();
};

void TestUpdaterEnvironment::serviceUrlFollowsKerbosSetting_data()
{
    QTest::addColumn<QString>("stored"); // null: never chosen
    QTest::addColumn<QString>("used");
    const QString builtIn = KERBO_SERVICE_URL;
    QTest::newRow("never chosen") << QString() << builtIn;
    QTest::newRow("chosen") << "https://shots.example.com"
                            << "https://shots.example.com";
    QTest::newRow("chosen, with a slash") << "https://shots.example.com/"
                                          << "https://shots.example.com";
    QTest::newRow("loopback") << "http://127.0.0.1:8642"
                              << "http://127.0.0.1:8642";
    // Put into the file by hand: program code is not fetched from there in clear.
    if (!KERBO_ALLOW_INSECURE_SERVICE_URL)
        QTest::newRow("plain http off the loopback") << "http://shots.example.com" << builtIn;
    QTest::newRow("not an address") << "shots" << builtIn;
}

void TestUpdaterEnvironment::serviceUrlFollowsKerbosSetting()
{
    QFETCH(QString, stored);
    QFETCH(QString, used);
    {
        // Written as Kerbo's settings write it.
        QSettings kerbo(QSettings::NativeFormat, QSettings::UserScope, "Kerbo", "Kerbo");
        if (stored.isNull())
            kerbo.remove("ServiceUrl");
        else
            kerbo.setValue("ServiceUrl", stored);
    }
    QCOMPARE(UpdaterEnvironment::serviceUrl(), used);
}

QTEST_GUILESS_MAIN(TestUpdaterEnvironment)
#include "tst_updaterenvironment.moc"
